// The shipped runtime-error explanations: every row of Config/error_texts.db
// is reached by a small program that fails under the learner's interpreter,
// /usr/bin/python3, and its error output gives exactly the Turkish text.
#include "syntaxcheck_testkit.h"

#include "textrules.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace sctest;

namespace {

// One failing program with what must come of it. The table fills the fields by position, so a
// field added in the middle shifts the ones after it in each entry. The strings are UTF-8 bytes
// and are read with fromUtf8; a plain QLatin1String would garble "sayı" or "değişken".
struct Case {
    // Serves as the data row's name in the test output. It need not be unique: "name", "no len"
    // and "tuple index" each stand twice in the table, because explained() is handed the entry's
    // index and does not look entries up by name.
    const char *name;
    // Mostly x.py, but the name can itself be the cause of the error. In turtle.py the line
    // "import turtle" finds the program before the library module, since Python searches the
    // script's own folder first. The program then loads itself half-finished, and turtle.forward
    // is missing. calendar.py does the same through "from ... import".
    const char *file;       // the program's file name
    // Written to disk byte for byte, so a Python escape needs a doubled backslash here:
    // b'\\xff\\xfe' reaches the interpreter as b'\xff\xfe'. The program has to compile and then
    // fail while running, without needing an answer from the keyboard.
    const char *program;
    int line;               // the line of the file that raised
    // Given without its indentation: the program has "    sayac += 1" and the expected text is
    // "sayac += 1". It must be the line that the field above names, because the two are checked
    // separately, one in the shown text and one in the stored record.
    const char *source;     // that line's source, shown above the text
    // The template as the shipped table stores it, not the interpreter's message: numbers in
    // quotes, "?" and "#" stand where the real message has changing parts. It must equal a stored
    // template character for character. For example, "print([1] >= 5)" names the row written with
    // '<', since one row serves the different comparison signs.
    const char *english;    // the row that must explain it
    // The finished text, with the program's own values filled in. One row can therefore have
    // several expected texts: "object is not callable" yields 'int', 'module', 'bool', 'list' or
    // 'str' at the start, depending on the program. When the wording of a row changes, each entry
    // that uses the row must change too.
    const char *turkish;    // the explanation
};

// The forms that speak to the learner as "siz": the second person plural
// ("istediniz", "kullanabilirsiniz"), its imperative ("atayın", "yazın",
// "kontrol edin") and the pronoun.
const QRegularExpression &formalForms()
{
    // Three ways to match, each limited to a whole word by the lookarounds: a word with one of the
    // plural endings, a form of the pronoun, or a listed verb stem plus "ın" and its vowel
    // variants. The stems are listed because the bare ending is also the genitive: a general rule
    // would reject "dosyanın" or "metnin". Unicode properties make \w accept letters such as "ı",
    // "ş" and "ğ"; without them a word would seem to end in its middle.
    static const QRegularExpression formal(
        "(?<!\\w)(?:\\w*(?:s[ıiuü]n[ıiuü]z|[ıiuü]n[ıiuü]z|y[ıiuü]n)|siz|sizin|size|sizi"
        "|(?:yaz|kullan|ed|yap|ver|çevir|bak|gir|sil|koy|al|seç|düzelt|değiştir|aç|kapat|kur|çalıştır|bırak"
        "|yazdır|kaydet)[ıiuü]n)(?!\\w)",
        QRegularExpression::UseUnicodePropertiesOption | QRegularExpression::CaseInsensitiveOption);
    // The object is a function-local static, compiled on the first call, so the reference stays
    // valid for the whole run and the tests that use it share one pattern.
    return formal;
}

// clang-format off
const Case kCases[] = {
{"name, did you mean", "x.py", "sayi = 5\nprint(sayı)\n", 2, "print(sayı)",
 "NameError: name '1' is not defined. Did you mean: '2'?",
 "'sayı' adında bir değişken ya da fonksiyon tanımlı değil. Bunu mu demek istedin: 'sayi'?"},
{"name", "x.py", "print(toplam)\n", 1, "print(toplam)",
 "NameError: name '1' is not defined",
 "'toplam' adında bir değişken ya da fonksiyon tanımlı değil. Adı doğru yazdığından, değişkene kullanmadan önce bir değer verdiğinden ve gereken modülü import ile eklediğinden emin ol."},
{"unbound local", "x.py", "sayac = 0\ndef arttir():\n    sayac += 1\narttir()\n", 3, "sayac += 1",
 "UnboundLocalError: cannot access local variable '1' where it is not associated with a value",
 "'sayac' değişkeni fonksiyonun içinde bir değer almadan önce kullanılmış. Fonksiyonun dışındaki bir değişkeni değiştirmek istiyorsan onu fonksiyona parametre olarak ver ve yeni değeri return ile döndür."},
{"file named like the module", "turtle.py", "import turtle\nturtle.forward(10)\n", 2, "turtle.forward(10)",
 "AttributeError: partially initialized module '1' has no attribute '2' (most likely due to a circular import)",
 "Büyük olasılıkla dosyanın adı 'turtle' modülünün adıyla aynı: Python modülün yerine senin dosyanı yüklüyor, bu yüzden 'forward' bulunamadı. Dosyanı başka bir adla kaydedip yeniden çalıştır."},
{"module attribute, did you mean", "x.py", "import math\nprint(math.sqr(4))\n", 2, "print(math.sqr(4))",
 "AttributeError: module '1' has no attribute '2'. Did you mean: '3'?",
 "'math' modülünde bu ad yok: 'sqr'. Bunu mu demek istedin: 'sqrt'?"},
{"module attribute", "x.py", "import math\nprint(math.kok(4))\n", 2, "print(math.kok(4))",
 "AttributeError: module '1' has no attribute '2'",
 "'math' modülünde 'kok' adında bir şey yok. Adın yazımını kontrol et; dosyanın adı modülün adıyla aynıysa dosyanı başka bir adla kaydet."},
{"attribute, did you mean", "x.py", "liste = [1]\nliste.apend(2)\n", 2, "liste.apend(2)",
 "AttributeError: '1' object has no attribute '2'. Did you mean: '3'?",
 "'list' türündeki değerin bu adda bir özelliği ya da metodu yok: 'apend'. Bunu mu demek istedin: 'append'?"},
{"attribute", "x.py", "liste = [1]\nliste.push(2)\n", 2, "liste.push(2)",
 "AttributeError: '1' object has no attribute '2'",
 "'list' türündeki değerin 'push' adında bir özelliği ya da metodu yok. Adın yazımını ve değerin beklediğin türde olduğunu kontrol et; değer None ise onu veren fonksiyon bir şey döndürmüyor olabilir."},
{"attribute of None", "x.py", "def bul():\n    pass\nbul().upper()\n", 3, "bul().upper()",
 "AttributeError: '1' object has no attribute '2'",
 "'NoneType' türündeki değerin 'upper' adında bir özelliği ya da metodu yok. Adın yazımını ve değerin beklediğin türde olduğunu kontrol et; değer None ise onu veren fonksiyon bir şey döndürmüyor olabilir."},
{"adding a text to a number", "x.py", "print(5 + '3')\n", 1, "print(5 + '3')",
 "TypeError: unsupported operand type(s) for +: '1' and '2'",
 "'int' türündeki bir değerle 'str' türündeki bir değer toplanamaz (+). Klavyeden input() ile alınan sayıyı önce int() ya da float() ile sayıya çevir; bir sayıyı metne eklemek için str() kullan."},
{"other operators", "x.py", "yas = '16'\nprint(yas / 2)\n", 2, "print(yas / 2)",
 "TypeError: unsupported operand type(s) for ?: '1' and '2'",
 "'str' türündeki bir değerle 'int' türündeki bir değer arasında bu işlem yapılamaz. İki değerin türünü kontrol et; gerekirse int(), float() ya da str() ile çevir."},
{"concatenating a number", "x.py", "print('Yaş: ' + 18)\n", 1, "print('Yaş: ' + 18)",
 "TypeError: can only concatenate ? (not \"int\") to ?",
 "Bir str değerine + ile yalnızca yine bir str değeri eklenebilir, ama eklenen değerin türü farklı (tür: \"int\"). İki değeri aynı türe getir: örneğin bir sayıyı metne eklemek için str() kullan."},
{"concatenating to a list", "x.py", "print([1, 2] + 3.5)\n", 1, "print([1, 2] + 3.5)",
 "TypeError: can only concatenate ? (not \"int\") to ?",
 "Bir list değerine + ile yalnızca yine bir list değeri eklenebilir, ama eklenen değerin türü farklı (tür: \"float\"). İki değeri aynı türe getir: örneğin bir sayıyı metne eklemek için str() kullan."},
{"too many arguments", "x.py", "def topla(a, b):\n    return a + b\nprint(topla(1, 2, 3))\n", 3, "print(topla(1, 2, 3))",
 "TypeError: ? takes # positional ? but # ? given",
 "topla() 2 argüman alıyor ama 3 argümanla çağrıldı. Verdiğin değerlerin sayısını kontrol et; bu bir sınıfın metoduysa ilk parametresinin self olduğundan emin ol."},
{"method without self", "x.py", "class A:\n    def f():\n        pass\nA().f()\n", 4, "A().f()",
 "TypeError: ? takes # positional ? but # ? given",
 "A.f() 0 argüman alıyor ama 1 argümanla çağrıldı. Verdiğin değerlerin sayısını kontrol et; bu bir sınıfın metoduysa ilk parametresinin self olduğundan emin ol."},
{"misspelt __init__", "x.py", "class Ogrenci:\n    def _init_(self, ad):\n        self.ad = ad\nogr = Ogrenci('Ali')\n", 4, "ogr = Ogrenci('Ali')",
 "TypeError: ? takes no arguments",
 "Ogrenci() hiç argüman almıyor ama argümanla çağrıldı. Bu bir sınıfsa __init__ metodunun adını iki yanında ikişer alt çizgiyle yazdığından emin ol."},
{"one argument missing", "x.py", "def selam(ad, soyad):\n    print(ad, soyad)\nselam('Ali')\n", 3, "selam('Ali')",
 "TypeError: ? missing # required positional argument: '1'",
 "selam() çağrılırken 1 argüman eksik: 'soyad'. Fonksiyona gereken bütün değerleri ver."},
{"two arguments missing", "x.py", "def selam(ad, soyad):\n    print(ad, soyad)\nselam()\n", 3, "selam()",
 "TypeError: ? missing # required positional arguments: '1' and '2'",
 "selam() çağrılırken 2 argüman eksik: 'ad' ve 'soyad'. Fonksiyona gereken bütün değerleri ver."},
{"three arguments missing", "x.py", "def alan(a, b, c):\n    return a * b * c\nalan()\n", 3, "alan()",
 "TypeError: ? missing # required positional arguments: '1'",
 "alan() çağrılırken 3 argüman eksik. Fonksiyona gereken bütün değerleri ver."},
{"unknown keyword", "x.py", "def selam(ad):\n    print(ad)\nselam(isim='Ali')\n", 3, "selam(isim='Ali')",
 "TypeError: ? got an unexpected keyword argument '1'",
 "selam() çağrılırken 'isim' adında bir parametre kullanıldı, ama böyle bir parametre yok. Parametrenin adını kontrol et."},
{"not callable", "x.py", "input = 5\nprint(input())\n", 2, "print(input())",
 "TypeError: '1' object is not callable",
 "'int' türündeki bir değer fonksiyon gibi çağrılamaz. Parantezle çağırdığın adın bir fonksiyon olduğundan emin ol: bir değişkene yerleşik bir fonksiyonun adını (örneğin sum ya da input) verdiysen değişkenin adını değiştir; bir modülün içindeki fonksiyonu modül.fonksiyon() biçiminde çağır."},
{"not subscriptable", "x.py", "x = 5\nprint(x[0])\n", 2, "print(x[0])",
 "TypeError: '1' object is not subscriptable",
 "'int' türündeki bir değerin öğelerine köşeli parantezle ulaşılamaz. Köşeli parantezi liste, metin, demet ya da sözlük gibi değerlerde kullan; değer None ise onu veren fonksiyon bir şey döndürmüyor olabilir."},
{"not iterable", "x.py", "for i in 5:\n    print(i)\n", 1, "for i in 5:",
 "TypeError: '1' object is not iterable",
 "'int' türündeki bir değerin öğeleri tek tek dolaşılamaz. Bir tam sayı kadar dönmek için for i in range(sayi): yaz."},
{"item assignment", "x.py", "s = 'abc'\ns[0] = 'x'\n", 2, "s[0] = 'x'",
 "TypeError: '1' object does not support item assignment",
 "'str' türündeki bir değerin öğeleri sonradan değiştirilemez. Metinler ve demetler değiştirilemez: değiştirilmiş yeni bir değer oluştur ya da liste kullan."},
{"list index of text", "x.py", "l = [1, 2]\nprint(l['1'])\n", 2, "print(l['1'])",
 "TypeError: list indices must be integers or slices, not <TYPE>",
 "Listenin öğelerine yalnızca tam sayı olan bir sıra numarasıyla ulaşılır, ama burada str türünde bir değer kullanıldı. Sıra numarasını int() ile tam sayıya çevir."},
{"string index of text", "x.py", "s = 'abc'\nprint(s['a'])\n", 2, "print(s['a'])",
 "TypeError: string indices must be integers, not '1'",
 "Bir metnin karakterlerine yalnızca tam sayı olan bir sıra numarasıyla ulaşılır, ama burada 'str' türünde bir değer kullanıldı. Sözlük sandığın değişkenin gerçekte bir metin olup olmadığını kontrol et."},
{"no len", "x.py", "print(len(5))\n", 1, "print(len(5))",
 "TypeError: object of type '1' has no len()",
 "'int' türündeki bir değerin uzunluğu len() ile bulunamaz. len() metin, liste, demet ve sözlük gibi değerlerle çalışır; bir sayının basamak sayısı için len(str(sayi)) yaz."},
{"multiplying a sequence", "x.py", "print('a' * 2.5)\n", 1, "print('a' * 2.5)",
 "TypeError: can? multiply sequence by non-int of type ?",
 "Bir metin ya da liste yalnızca bir tam sayıyla çarpılabilir, ama burada 'float' türünde bir değerle çarpıldı. Sayıyı önce int() ile tam sayıya çevir."},
{"comparing", "x.py", "print('3' < 5)\n", 1, "print('3' < 5)",
 "TypeError: '<' not supported between instances of '1' and '2'",
 "'<' karşılaştırması 'str' türündeki bir değerle 'int' türündeki bir değer arasında yapılamaz. input() ile alınan sayıları karşılaştırmadan önce int() ya da float() ile sayıya çevir."},
{"comparing with >=", "x.py", "print([1] >= 5)\n", 1, "print([1] >= 5)",
 "TypeError: '<' not supported between instances of '1' and '2'",
 "'>=' karşılaştırması 'list' türündeki bir değerle 'int' türündeki bir değer arasında yapılamaz. input() ile alınan sayıları karşılaştırmadan önce int() ya da float() ile sayıya çevir."},
{"not an integer", "x.py", "for i in range('5'):\n    pass\n", 1, "for i in range('5'):",
 "TypeError: '1' object cannot be interpreted as an integer",
 "'str' türündeki bir değer tam sayı yerine kullanılamaz. range() gibi tam sayı bekleyen yerlerde değeri int() ile tam sayıya çevir."},
{"unhashable", "x.py", "d = {}\nd[[1, 2]] = 'a'\n", 2, "d[[1, 2]] = 'a'",
 "TypeError: unhashable type: '1'",
 "'list' türündeki bir değer sözlükte anahtar ya da kümede öğe olamaz. Anahtar olarak liste yerine metin, sayı ya da demet kullan."},
{"invalid int", "x.py", "sayi = int('on iki')\n", 1, "sayi = int('on iki')",
 "ValueError: invalid literal for int() with base 10: ''",
 "Bu metin tam sayıya çevrilemedi. int() yalnızca rakamlardan oluşan bir metni çevirebilir: girdiğin değeri kontrol et, ondalıklı bir sayı için float() kullan."},
{"empty int", "x.py", "sayi = int('')\n", 1, "sayi = int('')",
 "ValueError: invalid literal for int() with base 10: ''",
 "Bu metin tam sayıya çevrilemedi. int() yalnızca rakamlardan oluşan bir metni çevirebilir: girdiğin değeri kontrol et, ondalıklı bir sayı için float() kullan."},
{"decimal comma", "x.py", "print(float('3,5'))\n", 1, "print(float('3,5'))",
 "ValueError: could not convert string to float: ''",
 "Bu metin ondalıklı sayıya çevrilemedi. Yalnızca rakam yaz ve ondalık ayracı olarak virgül değil nokta kullan: örneğin 3.5 yaz."},
{"too many to unpack", "x.py", "a, b = 1, 2, 3\n", 1, "a, b = 1, 2, 3",
 "ValueError: too many values to unpack (expected #)",
 "Değerler 2 değişkene dağıtılmak istendi, ama değer sayısı daha fazla. Eşittirin solundaki değişkenlerin sayısını sağdaki değerlerin sayısına eşitle."},
{"too few to unpack", "x.py", "a, b, c = 1, 2\n", 1, "a, b, c = 1, 2",
 "ValueError: not enough values to unpack (expected #, got #)",
 "Değerler 3 değişkene dağıtılmak istendi, ama yalnızca 2 değer var. Eşittirin solundaki değişkenlerin sayısını sağdaki değerlerin sayısına eşitle."},
{"math domain", "x.py", "import math\nprint(math.sqrt(-4))\n", 2, "print(math.sqrt(-4))",
 "ValueError: math domain error",
 "Bu matematik işlemi verilen değerle yapılamaz; örneğin negatif bir sayının karekökü ya da sıfırın logaritması alınamaz. Fonksiyona verdiğin değeri kontrol et."},
{"remove missing item", "x.py", "l = [1, 2]\nl.remove(5)\n", 2, "l.remove(5)",
 "ValueError: list.remove(x): x not in list",
 "Listeden silmek istediğin öğe listede yok. Silmeden önce öğenin listede olup olmadığını if öğe in liste: ile kontrol et."},
{"index of missing item", "x.py", "l = ['elma']\nprint(l.index('armut'))\n", 2, "print(l.index('armut'))",
 "ValueError: ? is not in list",
 "'armut' değeri listede yok, bu yüzden sırası bulunamadı. index() kullanmadan önce değerin listede olup olmadığını if değer in liste: ile kontrol et."},
{"empty random range", "x.py", "import random\nprint(random.randint(10, 1))\n", 2,
 "print(random.randint(10, 1))",
 "ValueError: empty range for randrange() (#, #, -#)",
 "Rastgele sayı için verdiğin aralık boş: randint() ve randrange() ile ilk sayı ikinciden büyük olamaz. Örneğin random.randint(1, 10) yaz."},
{"list index", "x.py", "l = [1, 2, 3]\nprint(l[3])\n", 2, "print(l[3])",
 "IndexError: ? index out of range",
 "Bu sıra numarasında bir öğe yok. Sıra numaraları 0'dan başlar: n öğeli bir değerin son öğesinin numarası n-1'dir. Numarayı len() ile bulduğun uzunlukla karşılaştır."},
{"string index", "x.py", "ad = 'Ali'\nprint(ad[5])\n", 2, "print(ad[5])",
 "IndexError: ? index out of range",
 "Bu sıra numarasında bir öğe yok. Sıra numaraları 0'dan başlar: n öğeli bir değerin son öğesinin numarası n-1'dir. Numarayı len() ile bulduğun uzunlukla karşılaştır."},
{"pop from empty", "x.py", "yigin = []\nyigin.pop()\n", 2, "yigin.pop()",
 "IndexError: pop from empty list",
 "Boş bir listeden pop() ile öğe alınamaz. pop() kullanmadan önce listenin boş olmadığını kontrol et."},
{"missing key", "x.py", "notlar = {'Ali': 90}\nprint(notlar['Ayşe'])\n", 2, "print(notlar['Ayşe'])",
 "KeyError: ?",
 "Sözlükte 'Ayşe' anahtarı yok. Anahtarın yazımını kontrol et ya da anahtar yoksa hata vermeyen sözlük.get(anahtar) yöntemini kullan."},
{"missing number key", "x.py", "d = {1: 'a'}\nprint(d[2])\n", 2, "print(d[2])",
 "KeyError: ?",
 "Sözlükte 2 anahtarı yok. Anahtarın yazımını kontrol et ya da anahtar yoksa hata vermeyen sözlük.get(anahtar) yöntemini kullan."},
{"missing key with blanks", "x.py", "notlar = {}\nprint(notlar['Ali Veli'])\n", 2, "print(notlar['Ali Veli'])",
 "KeyError: ''",
 "Sözlükte aradığın anahtar yok. Anahtarın yazımını kontrol et ya da anahtar yoksa hata vermeyen sözlük.get(anahtar) yöntemini kullan."},
{"division by zero", "x.py", "print(10 / 0)\n", 1, "print(10 / 0)",
 "ZeroDivisionError: division by zero",
 "Bir sayı sıfıra bölünemez. Bölmeden önce bölenin sıfır olmadığını if ile kontrol et."},
{"modulo by zero", "x.py", "print(10 % 0)\n", 1, "print(10 % 0)",
 "ZeroDivisionError: ? ? by zero",
 "Sıfıra bölme yapılamaz: bölmede (/ ve //) ve kalan işleminde (%) bölen sıfır olamaz. İşlemden önce bölenin sıfır olmadığını if ile kontrol et."},
{"float division by zero", "x.py", "print(1.5 / 0)\n", 1, "print(1.5 / 0)",
 "ZeroDivisionError: ? ? by zero",
 "Sıfıra bölme yapılamaz: bölmede (/ ve //) ve kalan işleminde (%) bölen sıfır olamaz. İşlemden önce bölenin sıfır olmadığını if ile kontrol et."},
{"integer division by zero", "x.py", "print(10 // 0)\n", 1, "print(10 // 0)",
 "ZeroDivisionError: integer division or modulo by zero",
 "Sıfıra bölme yapılamaz: bölmede (/ ve //) ve kalan işleminde (%) bölen sıfır olamaz. İşlemden önce bölenin sıfır olmadığını if ile kontrol et."},
{"no such module", "x.py", "import pygamee\n", 1, "import pygamee",
 "ModuleNotFoundError: No module named '1'",
 "'pygamee' adında bir modül bulunamadı. Adını doğru yazdığından emin ol; Python ile gelen bir modül değilse önce paket yöneticisinden kur."},
{"file named like an imported module", "calendar.py", "from calendar import isleap\nprint(isleap(2024))\n", 1,
 "from calendar import isleap",
 "ImportError: cannot import name '1' from partially initialized module '2' (most likely due to a circular import) (yol)",
 "Büyük olasılıkla dosyanın adı 'calendar' modülünün adıyla aynı: Python modülün yerine senin dosyanı yüklüyor, bu yüzden 'isleap' alınamadı. Dosyanı başka bir adla kaydedip yeniden çalıştır."},
{"no such name in the module", "x.py", "from math import kare\n", 1, "from math import kare",
 "ImportError: cannot import name '1' from '2' (yol)",
 "'math' modülünde 'kare' adında bir şey yok. Adın yazımını kontrol et; dosyanın adı modülün adıyla aynıysa dosyanı başka bir adla kaydet."},
{"no such file", "x.py", "f = open('notlar.txt')\n", 1, "f = open('notlar.txt')",
 "FileNotFoundError: [Errno 2] No such file or directory: ?",
 "'notlar.txt' adında bir dosya bulunamadı. Dosyanın adını ve bulunduğu klasörü kontrol et: yalnızca adıyla verilen bir dosya, programın çalıştığı klasörde aranır."},
{"no such file with blanks", "x.py", "f = open('benim notlarım.txt')\n", 1, "f = open('benim notlarım.txt')",
 "FileNotFoundError: [Errno 2] No such file or directory: ''",
 "Açmak istediğin dosya bulunamadı. Dosyanın adını ve bulunduğu klasörü kontrol et: yalnızca adıyla verilen bir dosya, programın çalıştığı klasörde aranır."},
{"endless recursion", "x.py", "def say(n):\n    return say(n + 1)\nsay(1)\n", 2, "return say(n + 1)",
 "RecursionError: maximum recursion depth exceeded",
 "Fonksiyon kendini durmadan çağırıyor. Fonksiyona, kendini bir daha çağırmadan sonuç döndürdüğü bir durma koşulu ekle."},
{"dictionary grows in its loop", "x.py", "d = {'a': 1}\nfor k in d:\n    d[k + k] = 2\n", 2, "for k in d:",
 "RuntimeError: dictionary changed size during iteration",
 "Bir sözlük for ile dolaşılırken ona öğe eklenemez ve ondan öğe silinemez. Döngüyü sözlüğün bir kopyası üzerinde kur, örneğin for anahtar in list(sözlük) biçiminde."},
// Further scripts: every form a beginner meets, several per explanation.
{"unary minus of text", "x.py", "x = input('Sayı: ') if False else '5'\nprint(-x)\n", 2, "print(-x)",
 "TypeError: bad operand type for unary -: '1'",
 "'str' türündeki bir değerin önüne eksi işareti konamaz. Değer bir metinse önce int() ya da float() ile sayıya çevir."},
{"int of a list", "x.py", "sayilar = [1, 2]\nprint(int(sayilar))\n", 2, "print(int(sayilar))",
 "TypeError: int() argument must be a string, a bytes-like object or a real number, not '1'",
 "int() yalnızca bir metni ya da bir sayıyı tam sayıya çevirebilir, ama ona 'list' türünde bir değer verildi. Bir listenin öğelerini tek tek çevir; değer NoneType ise onu veren fonksiyon bir şey döndürmüyor olabilir."},
{"int of None", "x.py", "def oku():\n    pass\nprint(int(oku()))\n", 3, "print(int(oku()))",
 "TypeError: int() argument must be a string, a bytes-like object or a real number, not '1'",
 "int() yalnızca bir metni ya da bir sayıyı tam sayıya çevirebilir, ama ona 'NoneType' türünde bir değer verildi. Bir listenin öğelerini tek tek çevir; değer NoneType ise onu veren fonksiyon bir şey döndürmüyor olabilir."},
{"float of a list", "x.py", "print(float([1.5]))\n", 1, "print(float([1.5]))",
 "TypeError: float() argument must be a string or a real number, not '1'",
 "float() yalnızca bir metni ya da bir sayıyı ondalıklı sayıya çevirebilir, ama ona 'list' türünde bir değer verildi. Bir listenin öğelerini tek tek çevir."},
{"join numbers", "x.py", "sayilar = [1, 2, 3]\nprint(', '.join(sayilar))\n", 2, "print(', '.join(sayilar))",
 "TypeError: sequence item #: expected str instance, ? found",
 "join() yalnızca metinleri birleştirebilir, ama listenin 0 numaralı öğesi int türünde. Öğeleri önce metne çevir, örneğin \", \".join(map(str, liste)) yaz."},
{"in a number", "x.py", "print(5 in 12)\n", 1, "print(5 in 12)",
 "TypeError: argument of type '1' is not iterable",
 "in ile 'int' türündeki bir değerin içinde arama yapılamaz. in işlecini liste, metin, demet, küme ya da sözlük gibi değerlerle kullan; bir sayının rakamlarında aramak için sayıyı str() ile metne çevir."},
{"number in text", "x.py", "print(3 in 'a3b')\n", 1, "print(3 in 'a3b')",
 "TypeError: 'in <string>' requires string as left operand, not ?",
 "Bir metnin içinde yalnızca yine bir metin aranabilir, ama aranan değer int türünde. Aranan değeri str() ile metne çevir."},
{"unpack a number", "x.py", "a, b = 5\n", 1, "a, b = 5",
 "TypeError: cannot unpack non-iterable ? object",
 "int türündeki tek bir değer birden çok değişkene dağıtılamaz. Eşittirin sağında değişken sayısı kadar değer (örneğin bir demet ya da liste) olmalıdır."},
{"delete from text", "x.py", "s = 'abc'\ndel s[0]\n", 2, "del s[0]",
 "TypeError: '1' object doesn't support item deletion",
 "'str' türündeki bir değerin öğeleri del ile silinemez. Metinler ve demetler değiştirilemez: istemediğin öğe olmadan yeni bir değer oluştur."},
{"tuple index text", "x.py", "t = (1, 2)\nprint(t['0'])\n", 2, "print(t['0'])",
 "TypeError: ? indices must be integers or slices, not <TYPE>",
 "tuple türündeki bir değerin öğelerine yalnızca tam sayı olan bir sıra numarasıyla ulaşılır, ama burada str türünde bir değer kullanıldı. Sıra numarasını int() ile tam sayıya çevir."},
{"join non-iterable", "x.py", "print('-'.join(5))\n", 1, "print('-'.join(5))",
 "TypeError: can only join an iterable",
 "join() ile birleştirilecek değer bir liste, demet ya da metin olmalıdır. Tek bir değeri metne çevirmek için str() kullan."},
{"method of type", "x.py", "print(str.upper())\n", 1, "print(str.upper())",
 "TypeError: unbound method ? needs an argument",
 "str.upper() bir değerin metodu: onu türün adıyla değil, değerin kendisiyle çağır, örneğin isim.upper() yaz."},
{"replace with number", "x.py", "print('a1'.replace(1, 2))\n", 1, "print('a1'.replace(1, 2))",
 "TypeError: ? argument # must be str, not ?",
 "replace() metoduna verilen 1 numaralı değer metin olmalıydı, ama int türünde. Değeri str() ile metne çevir ya da tırnak içinde yaz."},
{"write a number", "x.py", "import os, tempfile\nyol = os.path.join(tempfile.mkdtemp(), 'a.txt')\nf = open(yol, 'w')\nf.write(5)\n", 4, "f.write(5)",
 "TypeError: write() argument must be str, not ?",
 "Dosyaya write() ile yalnızca metin yazılabilir, ama int türünde bir değer verildi. Sayıyı yazmadan önce str() ile metne çevir."},
{"modulo of text", "x.py", "sayi = '7'\nif sayi % 2 == 1:\n    print('tek')\n", 2, "if sayi % 2 == 1:",
 "TypeError: not all arguments converted during string formatting",
 "% işareti bir metinle kullanıldığında kalan hesaplamaz, metni biçimlendirir. input() ile alınan değerle kalan hesaplamak istiyorsan değeri önce int() ile sayıya çevir."},
{"percent d of text", "x.py", "print('%d yaşındayım' % '12')\n", 1, "print('%d yaşındayım' % '12')",
 "TypeError: %d format: a real number is required, not ?",
 "Metindeki %d yerine bir sayı gelmeliydi, ama str türünde bir değer verildi. Değeri int() ile sayıya çevir ya da %d yerine %s yaz."},
{"raise a text", "x.py", "raise 'hata'\n", 1, "raise 'hata'",
 "TypeError: exceptions must derive from BaseException",
 "raise ile yalnızca bir hata sınıfı yükseltilebilir, bir metin ya da sayı değil. Örneğin raise ValueError(\"açıklama\") yaz."},
{"append two", "x.py", "l = []\nl.append(1, 2)\n", 2, "l.append(1, 2)",
 "TypeError: ? takes exactly one argument (# given)",
 "list.append() tek bir değer alır, ama ona 2 değer verildi. Birden çok değeri tek bir liste olarak ver ya da her birini ayrı ayrı işle; listeye birkaç öğe eklemek için extend() kullan."},
{"len two", "x.py", "print(len('a', 'b'))\n", 1, "print(len('a', 'b'))",
 "TypeError: ? takes exactly one argument (# given)",
 "len() tek bir değer alır, ama ona 2 değer verildi. Birden çok değeri tek bir liste olarak ver ya da her birini ayrı ayrı işle; listeye birkaç öğe eklemek için extend() kullan."},
{"input two", "x.py", "ad = 'Ali'\nyas = input('Yaşın', ad)\n", 2, "yas = input('Yaşın', ad)",
 "TypeError: ? expected at most # ?, got #",
 "input en çok 1 değer alır, ama ona 2 değer verildi. Fazla değerleri çıkar: örneğin input() tek bir soru metni alır, birkaç parçayı + ile birleştir; range() en çok başlangıç, bitiş ve adım alır."},
{"range four", "x.py", "for i in range(1, 10, 2, 3):\n    pass\n", 1, "for i in range(1, 10, 2, 3):",
 "TypeError: ? expected at most # ?, got #",
 "range en çok 3 değer alır, ama ona 4 değer verildi. Fazla değerleri çıkar: örneğin input() tek bir soru metni alır, birkaç parçayı + ile birleştir; range() en çok başlangıç, bitiş ve adım alır."},
{"range none", "x.py", "for i in range():\n    pass\n", 1, "for i in range():",
 "TypeError: ? expected at least # ?, got #",
 "range en az 1 değer ister, ama ona 0 değer verildi. Parantezin içine fonksiyonun beklediği değerleri yaz; örneğin range() için range(5) ya da range(1, 10) yazılır."},
{"sum three", "x.py", "print(sum(1, 2, 3))\n", 1, "print(sum(1, 2, 3))",
 "TypeError: ? takes at most # arguments (# given)",
 "sum() en çok 2 değer alır, ama ona (3 değer) verildi. Fazla değerleri çıkar; sum() için toplanacak sayıları köşeli parantez içinde tek bir liste olarak ver, örneğin sum([1, 2, 3]) yaz."},
{"power of text", "x.py", "print('2' ** 3)\n", 1, "print('2' ** 3)",
 "TypeError: unsupported operand type(s) for ** or pow(): '1' and '2'",
 "'str' türündeki bir değerin 'int' türündeki bir değerle üssü alınamaz (**). input() ile alınan değeri önce int() ya da float() ile sayıya çevir."},
{"abs of text", "x.py", "print(abs('-3'))\n", 1, "print(abs('-3'))",
 "TypeError: bad operand type for abs(): '1'",
 "abs() yalnızca sayılarla çalışır, ama ona 'str' türünde bir değer verildi. Değeri önce int() ya da float() ile sayıya çevir."},
{"round of text", "x.py", "print(round('3.7'))\n", 1, "print(round('3.7'))",
 "TypeError: type ? doesn't define __round__ method",
 "round() yalnızca sayıları yuvarlar, ama ona str türünde bir değer verildi. Değeri önce float() ile sayıya çevir."},
{"ord of two", "x.py", "print(ord('ab'))\n", 1, "print(ord('ab'))",
 "TypeError: ord() expected a character, but string of length # found",
 "ord() tek bir karakterin kodunu verir, ama ona 2 karakterlik bir metin verildi. Metnin karakterlerini for ile tek tek dolaş."},
{"open a number", "x.py", "f = open(5.5)\n", 1, "f = open(5.5)",
 "TypeError: expected str, bytes or os.PathLike object, not ?",
 "Dosya adı bir metin olmalıdır, ama float türünde bir değer verildi. Dosyanın adını tırnak içinde yaz, örneğin open(\"notlar.txt\")."},
{"max of empty", "x.py", "print(max([]))\n", 1, "print(max([]))",
 "ValueError: ? arg is an empty sequence",
 "max() boş bir listeden en büyük ya da en küçük değeri bulamaz. Kullanmadan önce listenin boş olmadığını if liste: ile kontrol et."},
{"min of empty", "x.py", "notlar = []\nprint(min(notlar))\n", 2, "print(min(notlar))",
 "ValueError: ? arg is an empty sequence",
 "min() boş bir listeden en büyük ya da en küçük değeri bulamaz. Kullanmadan önce listenin boş olmadığını if liste: ile kontrol et."},
{"substring", "x.py", "print('merhaba'.index('z'))\n", 1, "print('merhaba'.index('z'))",
 "ValueError: substring not found",
 "Aranan metin bu metnin içinde yok, bu yüzden index() yeri bulamadı. Önce if parça in metin: ile kontrol et ya da bulamayınca -1 veren find() kullan."},
{"closed file", "x.py", "import os, tempfile\nyol = os.path.join(tempfile.mkdtemp(), 'a.txt')\nf = open(yol, 'w')\nf.close()\nf.write('a')\n", 5, "f.write('a')",
 "ValueError: I/O operation on closed file.",
 "Dosya kapatıldıktan sonra okunamaz ve yazılamaz. Okuma ve yazmayı close() satırından önce yap; with open(...) as dosya: kullanıyorsan bu işleri bloğun içinde yap."},
{"month", "x.py", "import datetime\nprint(datetime.date(2024, 13, 1))\n", 2, "print(datetime.date(2024, 13, 1))",
 "ValueError: month must be in 1..12",
 "Ay 1 ile 12 arasında bir sayı olmalıdır. Tarihi date(yıl, ay, gün) sırasıyla yazdığından emin ol."},
{"day", "x.py", "import datetime\nprint(datetime.date(2023, 2, 30))\n", 2, "print(datetime.date(2023, 2, 30))",
 "ValueError: day is out of range for month",
 "Bu ayda o gün yok; örneğin şubat en çok 29 gün çeker. Tarihi date(yıl, ay, gün) sırasıyla yazdığından emin ol."},
{"strptime", "x.py", "from datetime import datetime\nprint(datetime.strptime('2024-05', '%d.%m.%Y'))\n", 2, "print(datetime.strptime('2024-05', '%d.%m.%Y'))",
 "ValueError: time data '1' does not match format '2'",
 "'2024-05' tarihi '%d.%m.%Y' biçimine uymuyor. Tarih metnini biçimde yazdığın sırayla ve aynı ayraçlarla gir, örneğin \"%d.%m.%Y\" için 15.03.2025 yaz."},
{"sleep negative", "x.py", "import time\ntime.sleep(-1)\n", 2, "time.sleep(-1)",
 "ValueError: sleep length must be non-negative",
 "time.sleep() eksi bir süre bekleyemez. Bekleme süresini saniye olarak sıfır ya da daha büyük bir sayıyla ver."},
{"sample", "x.py", "import random\nprint(random.sample([1, 2], 5))\n", 2, "print(random.sample([1, 2], 5))",
 "ValueError: Sample larger than population or is negative",
 "random.sample() listede olandan çok öğe seçemez. Seçilecek öğe sayısını listenin uzunluğundan küçük ya da ona eşit tut."},
{"randrange zero", "x.py", "import random\nprint(random.randrange(0))\n", 2, "print(random.randrange(0))",
 "ValueError: empty range for randrange()",
 "Rastgele sayı için verdiğin aralık boş: randrange() için bitiş sayısı başlangıçtan büyük olmalıdır. Örneğin random.randrange(1, 10) yaz."},
{"choice empty", "x.py", "import random\nprint(random.choice([]))\n", 2, "print(random.choice([]))",
 "IndexError: Cannot choose from an empty sequence",
 "random.choice() boş bir listeden seçim yapamaz. Seçmeden önce listenin boş olmadığını kontrol et."},
{"open mode", "x.py", "f = open('a.txt', 'q')\n", 1, "f = open('a.txt', 'q')",
 "ValueError: invalid mode: '1'",
 "'q' geçerli bir dosya açma kipi değil. Okumak için \"r\", baştan yazmak için \"w\", sonuna eklemek için \"a\" kullan."},
{"range step zero", "x.py", "for i in range(1, 10, 0):\n    pass\n", 1, "for i in range(1, 10, 0):",
 "ValueError: range() arg # must not be zero",
 "range() fonksiyonunun adımı sıfır olamaz, yoksa sayılar hiç ilerlemez. Adım olarak örneğin 1 ya da geriye saymak için -1 yaz."},
{"factorial negative", "x.py", "import math\nprint(math.factorial(-3))\n", 2, "print(math.factorial(-3))",
 "ValueError: factorial() not defined for negative values",
 "Eksi bir sayının faktöriyeli yoktur. math.factorial() fonksiyonuna sıfır ya da pozitif bir tam sayı ver."},
{"format index", "x.py", "print('{} ve {}'.format('Ali'))\n", 1, "print('{} ve {}'.format('Ali'))",
 "IndexError: Replacement index # out of range for positional args tuple",
 "Metindeki {} yerlerinin sayısı format() içine verilen değerlerden fazla. Her {} için format() içine bir değer yaz."},
{"format code", "x.py", "ad = 'Ali'\nprint(f'{ad:d}')\n", 2, "print(f'{ad:d}')",
 "ValueError: Unknown format code '1' for object of type '2'",
 "'d' biçim kodu 'str' türündeki bir değerle kullanılamaz. Biçim kodunu değerin türüne uygun seç: tam sayılar için d, ondalıklı sayılar için .2f, metinler için s."},
{"empty separator", "x.py", "print('a b'.split(''))\n", 1, "print('a b'.split(''))",
 "ValueError: empty separator",
 "split() boş bir ayraçla bölemez. Kelimelere bölmek için ayraçsız split(), harflere bölmek için list(metin) yaz."},
{"list assignment index", "x.py", "l = [1, 2]\nl[5] = 3\n", 2, "l[5] = 3",
 "IndexError: ? assignment index out of range",
 "Listede bu sıra numarasında bir öğe yok, bu yüzden ona değer verilemez. Listeye yeni öğe eklemek için append() kullan."},
{"pop index", "x.py", "l = [1, 2]\nl.pop(7)\n", 2, "l.pop(7)",
 "IndexError: ? index out of range",
 "Bu sıra numarasında bir öğe yok. Sıra numaraları 0'dan başlar: n öğeli bir değerin son öğesinin numarası n-1'dir. Numarayı len() ile bulduğun uzunlukla karşılaştır."},
{"range object index", "x.py", "r = range(3)\nprint(r[5])\n", 2, "print(r[5])",
 "IndexError: range object index out of range",
 "range() ile oluşan sayı dizisinde bu sıra numarasında bir sayı yok. Sıra numarası 0 ile uzunluğun bir eksiği arasında olmalıdır."},
{"tuple index", "x.py", "t = (1, 2)\nprint(t[2])\n", 2, "print(t[2])",
 "IndexError: ? index out of range",
 "Bu sıra numarasında bir öğe yok. Sıra numaraları 0'dan başlar: n öğeli bir değerin son öğesinin numarası n-1'dir. Numarayı len() ile bulduğun uzunlukla karşılaştır."},
{"type object attribute, did you mean", "x.py", "class Kedi:\n    renk = 'gri'\nprint(Kedi.rank)\n", 3, "print(Kedi.rank)",
 "AttributeError: type object '1' has no attribute '2'. Did you mean: '3'?",
 "'Kedi' sınıfında bu ad yok: 'rank'. Bunu mu demek istedin: 'renk'?"},
{"type object attribute", "x.py", "class Kedi:\n    pass\nprint(Kedi.ad)\n", 3, "print(Kedi.ad)",
 "AttributeError: type object '1' has no attribute '2'",
 "'Kedi' sınıfının 'ad' adında bir özelliği yok. Özellik __init__ içinde self.ad biçiminde veriliyorsa onu sınıfın adıyla değil, sınıftan oluşturduğun nesneyle kullan."},
{"overflow float", "x.py", "print(2.0 ** 5000)\n", 1, "print(2.0 ** 5000)",
 "OverflowError: (#, 'Numerical result out of range')",
 "Sonuç bilgisayarın gösterebileceği en büyük ondalıklı sayıdan da büyük. Daha küçük sayılarla hesapla ya da ondalıklı sayı yerine tam sayı kullan."},
{"math range", "x.py", "import math\nprint(math.exp(1000))\n", 2, "print(math.exp(1000))",
 "OverflowError: math range error",
 "Bu matematik işleminin sonucu çok büyük, bilgisayar onu gösteremiyor. Fonksiyona daha küçük bir değer ver."},
{"int too large", "x.py", "print(float(10 ** 400))\n", 1, "print(float(10 ** 400))",
 "OverflowError: int too large to convert to float",
 "Bu tam sayı ondalıklı sayıya çevrilemeyecek kadar büyük. Hesabı tam sayılarla sürdür ya da daha küçük sayılar kullan."},
{"zero negative power", "x.py", "print(0.0 ** -1)\n", 1, "print(0.0 ** -1)",
 "ZeroDivisionError: 0.0 cannot be raised to a negative power",
 "Sıfırın eksi bir kuvveti alınamaz, çünkü bu sıfıra bölmek demektir. Üs almadan önce tabanın sıfır olmadığını kontrol et."},
{"is a directory", "x.py", "open('.')\n", 1, "open('.')",
 "IsADirectoryError: [Errno #] Is a directory: ?",
 "'.' bir dosya değil, bir klasör; klasör open() ile açılamaz. Klasörün içindeki dosyanın adını da yaz."},
{"file exists", "x.py", "import os\nos.mkdir('resimler')\nos.mkdir('resimler')\n", 3, "os.mkdir('resimler')",
 "FileExistsError: [Errno #] File exists: ?",
 "'resimler' adında bir dosya ya da klasör zaten var. Başka bir ad seç ya da os.makedirs(yol, exist_ok=True) kullan."},
{"decode", "x.py", "import os, tempfile\nyol = os.path.join(tempfile.mkdtemp(), 'a.txt')\nopen(yol, 'wb').write(b'\\xff\\xfe')\nprint(open(yol, encoding='utf-8').read())\n", 4, "print(open(yol, encoding='utf-8').read())",
 "UnicodeDecodeError: '1' codec can't decode byte ? in position #: invalid start byte",
 "Dosya 'utf-8' kodlamasıyla okunamadı: dosya metin dosyası değil ya da başka bir kodlamayla kaydedilmiş. Dosyayı metin olarak UTF-8 kodlamasıyla kaydet ya da open() içinde doğru encoding değerini yaz."},
{"not readable", "x.py", "import os, tempfile\nyol = os.path.join(tempfile.mkdtemp(), 'a.txt')\nf = open(yol, 'w')\nf.read()\n", 4, "f.read()",
 "io.UnsupportedOperation: not readable",
 "Dosya yazmak için açıldı, okunamaz. Okumak için dosyayı \"r\" kipiyle yeniden aç."},
{"not writable", "x.py", "import os, tempfile\nyol = os.path.join(tempfile.mkdtemp(), 'a.txt')\nopen(yol, 'w').close()\nf = open(yol)\nf.write('a')\n", 5, "f.write('a')",
 "io.UnsupportedOperation: not writable",
 "Dosya okumak için açıldı, yazılamaz. Yazmak için dosyayı \"w\" ya da \"a\" kipiyle aç."},
{"stop iteration", "x.py", "print(next(iter([])))\n", 1, "print(next(iter([])))",
 "StopIteration",
 "next() ile alınacak başka öğe kalmadı. Öğeleri for döngüsüyle dolaş ya da next(yineleyici, varsayılan) biçiminde bir varsayılan değer ver."},
{"eof", "x.py", "ad = input('Adın: ')\n", 1, "ad = input('Adın: ')",
 "EOFError: EOF when reading a line",
 "input() bir satır beklerken girdi bitti. Program çalışırken cevabı klavyeden yazıp Enter tuşuna bas."},
{"not implemented", "x.py", "def hesapla():\n    raise NotImplementedError\nhesapla()\n", 2, "raise NotImplementedError",
 "NotImplementedError",
 "Bu fonksiyon ya da metot henüz yazılmamış: içinde yalnızca raise NotImplementedError var. Gövdesini yaz ya da alt sınıfta yeniden tanımla."},
{"set changed", "x.py", "s = {1, 2}\nfor x in s:\n    s.add(x + 10)\n", 2, "for x in s:",
 "RuntimeError: Set changed size during iteration",
 "Bir küme for ile dolaşılırken ona öğe eklenemez ve ondan öğe silinemez. Döngüyü kümenin bir kopyası üzerinde kur, örneğin for x in list(küme) biçiminde."},
{"assert message", "x.py", "yas = -3\nassert yas > 0, 'negatif'\n", 2, "assert yas > 0, 'negatif'",
 "AssertionError: ?",
 "assert satırındaki koşul sağlanmadı, programın açıklaması: negatif. Koşulun neden yanlış olduğunu kontrol et."},
{"free variable", "x.py", "def dis():\n    def ic():\n        print(x)\n    ic()\n    x = 1\ndis()\n", 3, "print(x)",
 "NameError: cannot access free variable '1' where it is not associated with a value in enclosing scope",
 "'x' değişkeni dıştaki fonksiyonda değer almadan önce içteki fonksiyonda kullanılmış. Değişkene değerini içteki fonksiyonu çağırmadan önce ver."},
{"module not callable", "x.py", "import random\nprint(random())\n", 2, "print(random())",
 "TypeError: '1' object is not callable",
 "'module' türündeki bir değer fonksiyon gibi çağrılamaz. Parantezle çağırdığın adın bir fonksiyon olduğundan emin ol: bir değişkene yerleşik bir fonksiyonun adını (örneğin sum ya da input) verdiysen değişkenin adını değiştir; bir modülün içindeki fonksiyonu modül.fonksiyon() biçiminde çağır."},
{"bool not callable", "x.py", "dogru = True\ndogru()\n", 2, "dogru()",
 "TypeError: '1' object is not callable",
 "'bool' türündeki bir değer fonksiyon gibi çağrılamaz. Parantezle çağırdığın adın bir fonksiyon olduğundan emin ol: bir değişkene yerleşik bir fonksiyonun adını (örneğin sum ya da input) verdiysen değişkenin adını değiştir; bir modülün içindeki fonksiyonu modül.fonksiyon() biçiminde çağır."},
{"none not subscriptable", "x.py", "l = [3, 1].sort()\nprint(l[0])\n", 2, "print(l[0])",
 "TypeError: '1' object is not subscriptable",
 "'NoneType' türündeki bir değerin öğelerine köşeli parantezle ulaşılamaz. Köşeli parantezi liste, metin, demet ya da sözlük gibi değerlerde kullan; değer None ise onu veren fonksiyon bir şey döndürmüyor olabilir."},
{"none has no append", "x.py", "l = [1].append(2)\nl.append(3)\n", 2, "l.append(3)",
 "AttributeError: '1' object has no attribute '2'",
 "'NoneType' türündeki değerin 'append' adında bir özelliği ya da metodu yok. Adın yazımını ve değerin beklediğin türde olduğunu kontrol et; değer None ise onu veren fonksiyon bir şey döndürmüyor olabilir."},
{"attribute of int", "x.py", "x = 5\nx.append(3)\n", 2, "x.append(3)",
 "AttributeError: '1' object has no attribute '2'",
 "'int' türündeki değerin 'append' adında bir özelliği ya da metodu yok. Adın yazımını ve değerin beklediğin türde olduğunu kontrol et; değer None ise onu veren fonksiyon bir şey döndürmüyor olabilir."},
{"attribute of str", "x.py", "ad = 'Ali'\nad.append('x')\n", 2, "ad.append('x')",
 "AttributeError: '1' object has no attribute '2'",
 "'str' türündeki değerin 'append' adında bir özelliği ya da metodu yok. Adın yazımını ve değerin beklediğin türde olduğunu kontrol et; değer None ise onu veren fonksiyon bir şey döndürmüyor olabilir."},
{"dict has no append", "x.py", "d = {}\nd.append(1)\n", 2, "d.append(1)",
 "AttributeError: '1' object has no attribute '2'",
 "'dict' türündeki değerin 'append' adında bir özelliği ya da metodu yok. Adın yazımını ve değerin beklediğin türde olduğunu kontrol et; değer None ise onu veren fonksiyon bir şey döndürmüyor olabilir."},
{"tuple append", "x.py", "t = (1, 2)\nt.append(3)\n", 2, "t.append(3)",
 "AttributeError: '1' object has no attribute '2'",
 "'tuple' türündeki değerin 'append' adında bir özelliği ya da metodu yok. Adın yazımını ve değerin beklediğin türde olduğunu kontrol et; değer None ise onu veren fonksiyon bir şey döndürmüyor olabilir."},
{"method missing arg", "x.py", "class Kedi:\n    def __init__(self, ad):\n        self.ad = ad\nk = Kedi()\n", 4, "k = Kedi()",
 "TypeError: ? missing # required positional argument: '1'",
 "Kedi.__init__() çağrılırken 1 argüman eksik: 'ad'. Fonksiyona gereken bütün değerleri ver."},
{"method extra arg", "x.py", "class Kedi:\n    def miyav(self):\n        print('miyav')\nKedi().miyav(3)\n", 4, "Kedi().miyav(3)",
 "TypeError: ? takes # positional ? but # ? given",
 "Kedi.miyav() 1 argüman alıyor ama 2 argümanla çağrıldı. Verdiğin değerlerin sayısını kontrol et; bu bir sınıfın metoduysa ilk parametresinin self olduğundan emin ol."},
{"kw only", "x.py", "print('a', sonu='')\n", 1, "print('a', sonu='')",
 "TypeError: '1' is an invalid keyword argument for ?",
 "print() fonksiyonunun 'sonu' adında bir parametresi yok. Parametrenin adını kontrol et: örneğin print() için end ve sep yazılır."},
{"class takes no arguments", "x.py", "class Nokta:\n    pass\nNokta(1, 2)\n", 3, "Nokta(1, 2)",
 "TypeError: ? takes no arguments",
 "Nokta() hiç argüman almıyor ama argümanla çağrıldı. Bu bir sınıfsa __init__ metodunun adını iki yanında ikişer alt çizgiyle yazdığından emin ol."},
{"list not callable", "x.py", "liste = [1, 2]\nprint(liste(0))\n", 2, "print(liste(0))",
 "TypeError: '1' object is not callable",
 "'list' türündeki bir değer fonksiyon gibi çağrılamaz. Parantezle çağırdığın adın bir fonksiyon olduğundan emin ol: bir değişkene yerleşik bir fonksiyonun adını (örneğin sum ya da input) verdiysen değişkenin adını değiştir; bir modülün içindeki fonksiyonu modül.fonksiyon() biçiminde çağır."},
{"str not callable", "x.py", "ad = 'Ali'\nprint(ad())\n", 2, "print(ad())",
 "TypeError: '1' object is not callable",
 "'str' türündeki bir değer fonksiyon gibi çağrılamaz. Parantezle çağırdığın adın bir fonksiyon olduğundan emin ol: bir değişkene yerleşik bir fonksiyonun adını (örneğin sum ya da input) verdiysen değişkenin adını değiştir; bir modülün içindeki fonksiyonu modül.fonksiyon() biçiminde çağır."},
{"float not iterable", "x.py", "for i in 3.5:\n    pass\n", 1, "for i in 3.5:",
 "TypeError: '1' object is not iterable",
 "'float' türündeki bir değerin öğeleri tek tek dolaşılamaz. Bir tam sayı kadar dönmek için for i in range(sayi): yaz."},
{"none not iterable", "x.py", "def f():\n    pass\nfor i in f():\n    pass\n", 3, "for i in f():",
 "TypeError: '1' object is not iterable",
 "'NoneType' türündeki bir değerin öğeleri tek tek dolaşılamaz. Bir tam sayı kadar dönmek için for i in range(sayi): yaz."},
{"int not subscriptable", "x.py", "yil = 2024\nprint(yil[0])\n", 2, "print(yil[0])",
 "TypeError: '1' object is not subscriptable",
 "'int' türündeki bir değerin öğelerine köşeli parantezle ulaşılamaz. Köşeli parantezi liste, metin, demet ya da sözlük gibi değerlerde kullan; değer None ise onu veren fonksiyon bir şey döndürmüyor olabilir."},
{"function not subscriptable", "x.py", "print(len[0])\n", 1, "print(len[0])",
 "TypeError: '1' object is not subscriptable",
 "'builtin_function_or_method' türündeki bir değerin öğelerine köşeli parantezle ulaşılamaz. Köşeli parantezi liste, metin, demet ya da sözlük gibi değerlerde kullan; değer None ise onu veren fonksiyon bir şey döndürmüyor olabilir."},
{"float index", "x.py", "l = [1, 2, 3]\nprint(l[1.0])\n", 2, "print(l[1.0])",
 "TypeError: list indices must be integers or slices, not <TYPE>",
 "Listenin öğelerine yalnızca tam sayı olan bir sıra numarasıyla ulaşılır, ama burada float türünde bir değer kullanıldı. Sıra numarasını int() ile tam sayıya çevir."},
{"string index float", "x.py", "s = 'abc'\nprint(s[1.5])\n", 2, "print(s[1.5])",
 "TypeError: string indices must be integers, not '1'",
 "Bir metnin karakterlerine yalnızca tam sayı olan bir sıra numarasıyla ulaşılır, ama burada 'float' türünde bir değer kullanıldı. Sözlük sandığın değişkenin gerçekte bir metin olup olmadığını kontrol et."},
{"float range", "x.py", "for i in range(2.5):\n    pass\n", 1, "for i in range(2.5):",
 "TypeError: '1' object cannot be interpreted as an integer",
 "'float' türündeki bir değer tam sayı yerine kullanılamaz. range() gibi tam sayı bekleyen yerlerde değeri int() ile tam sayıya çevir."},
{"greater", "x.py", "print('10' > 9)\n", 1, "print('10' > 9)",
 "TypeError: '<' not supported between instances of '1' and '2'",
 "'>' karşılaştırması 'str' türündeki bir değerle 'int' türündeki bir değer arasında yapılamaz. input() ile alınan sayıları karşılaştırmadan önce int() ya da float() ile sayıya çevir."},
{"sort mixed", "x.py", "l = [3, 'a', 1]\nl.sort()\n", 2, "l.sort()",
 "TypeError: '<' not supported between instances of '1' and '2'",
 "'<' karşılaştırması 'str' türündeki bir değerle 'int' türündeki bir değer arasında yapılamaz. input() ile alınan sayıları karşılaştırmadan önce int() ya da float() ile sayıya çevir."},
{"dict unhashable", "x.py", "s = {[1, 2]}\n", 1, "s = {[1, 2]}",
 "TypeError: unhashable type: '1'",
 "'list' türündeki bir değer sözlükte anahtar ya da kümede öğe olamaz. Anahtar olarak liste yerine metin, sayı ya da demet kullan."},
{"int of text with point", "x.py", "print(int('3.5'))\n", 1, "print(int('3.5'))",
 "ValueError: invalid literal for int() with base 10: ''",
 "Bu metin tam sayıya çevrilemedi. int() yalnızca rakamlardan oluşan bir metni çevirebilir: girdiğin değeri kontrol et, ondalıklı bir sayı için float() kullan."},
{"int of input words", "x.py", "print(int('yirmi'))\n", 1, "print(int('yirmi'))",
 "ValueError: invalid literal for int() with base 10: ''",
 "Bu metin tam sayıya çevrilemedi. int() yalnızca rakamlardan oluşan bir metni çevirebilir: girdiğin değeri kontrol et, ondalıklı bir sayı için float() kullan."},
{"float empty", "x.py", "print(float(''))\n", 1, "print(float(''))",
 "ValueError: could not convert string to float: ''",
 "Bu metin ondalıklı sayıya çevrilemedi. Yalnızca rakam yaz ve ondalık ayracı olarak virgül değil nokta kullan: örneğin 3.5 yaz."},
{"unpack three to two", "x.py", "x, y = [1, 2, 3]\n", 1, "x, y = [1, 2, 3]",
 "ValueError: too many values to unpack (expected #)",
 "Değerler 2 değişkene dağıtılmak istendi, ama değer sayısı daha fazla. Eşittirin solundaki değişkenlerin sayısını sağdaki değerlerin sayısına eşitle."},
{"unpack two to three", "x.py", "a, b, c = 'ab'\n", 1, "a, b, c = 'ab'",
 "ValueError: not enough values to unpack (expected #, got #)",
 "Değerler 3 değişkene dağıtılmak istendi, ama yalnızca 2 değer var. Eşittirin solundaki değişkenlerin sayısını sağdaki değerlerin sayısına eşitle."},
{"sqrt negative", "x.py", "import math\nprint(math.sqrt(-1))\n", 2, "print(math.sqrt(-1))",
 "ValueError: math domain error",
 "Bu matematik işlemi verilen değerle yapılamaz; örneğin negatif bir sayının karekökü ya da sıfırın logaritması alınamaz. Fonksiyona verdiğin değeri kontrol et."},
{"log zero", "x.py", "import math\nprint(math.log(0))\n", 2, "print(math.log(0))",
 "ValueError: math domain error",
 "Bu matematik işlemi verilen değerle yapılamaz; örneğin negatif bir sayının karekökü ya da sıfırın logaritması alınamaz. Fonksiyona verdiğin değeri kontrol et."},
{"remove missing", "x.py", "l = ['a']\nl.remove('b')\n", 2, "l.remove('b')",
 "ValueError: list.remove(x): x not in list",
 "Listeden silmek istediğin öğe listede yok. Silmeden önce öğenin listede olup olmadığını if öğe in liste: ile kontrol et."},
{"index missing", "x.py", "l = [1, 2]\nprint(l.index(9))\n", 2, "print(l.index(9))",
 "ValueError: ? is not in list",
 "9 değeri listede yok, bu yüzden sırası bulunamadı. index() kullanmadan önce değerin listede olup olmadığını if değer in liste: ile kontrol et."},
{"randint reversed", "x.py", "import random\nprint(random.randint(5, 1))\n", 2, "print(random.randint(5, 1))",
 "ValueError: empty range for randrange() (#, #, -#)",
 "Rastgele sayı için verdiğin aralık boş: randint() ve randrange() ile ilk sayı ikinciden büyük olamaz. Örneğin random.randint(1, 10) yaz."},
{"string index out", "x.py", "s = 'kod'\nprint(s[3])\n", 2, "print(s[3])",
 "IndexError: ? index out of range",
 "Bu sıra numarasında bir öğe yok. Sıra numaraları 0'dan başlar: n öğeli bir değerin son öğesinin numarası n-1'dir. Numarayı len() ile bulduğun uzunlukla karşılaştır."},
{"pop empty", "x.py", "l = []\nl.pop()\n", 2, "l.pop()",
 "IndexError: pop from empty list",
 "Boş bir listeden pop() ile öğe alınamaz. pop() kullanmadan önce listenin boş olmadığını kontrol et."},
{"key missing", "x.py", "d = {'a': 1}\nprint(d['b'])\n", 2, "print(d['b'])",
 "KeyError: ?",
 "Sözlükte 'b' anahtarı yok. Anahtarın yazımını kontrol et ya da anahtar yoksa hata vermeyen sözlük.get(anahtar) yöntemini kullan."},
{"division", "x.py", "a = 5\nb = 0\nprint(a / b)\n", 3, "print(a / b)",
 "ZeroDivisionError: division by zero",
 "Bir sayı sıfıra bölünemez. Bölmeden önce bölenin sıfır olmadığını if ile kontrol et."},
{"floor division", "x.py", "print(7 // 0)\n", 1, "print(7 // 0)",
 "ZeroDivisionError: integer division or modulo by zero",
 "Sıfıra bölme yapılamaz: bölmede (/ ve //) ve kalan işleminde (%) bölen sıfır olamaz. İşlemden önce bölenin sıfır olmadığını if ile kontrol et."},
{"float division", "x.py", "print(7.0 / 0)\n", 1, "print(7.0 / 0)",
 "ZeroDivisionError: ? ? by zero",
 "Sıfıra bölme yapılamaz: bölmede (/ ve //) ve kalan işleminde (%) bölen sıfır olamaz. İşlemden önce bölenin sıfır olmadığını if ile kontrol et."},
{"modulo", "x.py", "print(7 % 0)\n", 1, "print(7 % 0)",
 "ZeroDivisionError: ? ? by zero",
 "Sıfıra bölme yapılamaz: bölmede (/ ve //) ve kalan işleminde (%) bölen sıfır olamaz. İşlemden önce bölenin sıfır olmadığını if ile kontrol et."},
{"module missing", "x.py", "import numpyy\n", 1, "import numpyy",
 "ModuleNotFoundError: No module named '1'",
 "'numpyy' adında bir modül bulunamadı. Adını doğru yazdığından emin ol; Python ile gelen bir modül değilse önce paket yöneticisinden kur."},
{"import name", "x.py", "from math import karekok\n", 1, "from math import karekok",
 "ImportError: cannot import name '1' from '2' (yol)",
 "'math' modülünde 'karekok' adında bir şey yok. Adın yazımını kontrol et; dosyanın adı modülün adıyla aynıysa dosyanı başka bir adla kaydet."},
{"file missing", "x.py", "open('olmayan_dosya.txt')\n", 1, "open('olmayan_dosya.txt')",
 "FileNotFoundError: [Errno 2] No such file or directory: ?",
 "'olmayan_dosya.txt' adında bir dosya bulunamadı. Dosyanın adını ve bulunduğu klasörü kontrol et: yalnızca adıyla verilen bir dosya, programın çalıştığı klasörde aranır."},
{"recursion", "x.py", "def f(n):\n    return f(n + 1)\nf(1)\n", 2, "return f(n + 1)",
 "RecursionError: maximum recursion depth exceeded",
 "Fonksiyon kendini durmadan çağırıyor. Fonksiyona, kendini bir daha çağırmadan sonuç döndürdüğü bir durma koşulu ekle."},
{"dict changed", "x.py", "d = {'a': 1, 'b': 2}\nfor k in d:\n    del d[k]\n", 2, "for k in d:",
 "RuntimeError: dictionary changed size during iteration",
 "Bir sözlük for ile dolaşılırken ona öğe eklenemez ve ondan öğe silinemez. Döngüyü sözlüğün bir kopyası üzerinde kur, örneğin for anahtar in list(sözlük) biçiminde."},
{"name did you mean", "x.py", "toplam = 0\nprint(topla)\n", 2, "print(topla)",
 "NameError: name '1' is not defined. Did you mean: '2'?",
 "'topla' adında bir değişken ya da fonksiyon tanımlı değil. Bunu mu demek istedin: 'toplam'?"},
{"name", "x.py", "print(sonuc)\n", 1, "print(sonuc)",
 "NameError: name '1' is not defined",
 "'sonuc' adında bir değişken ya da fonksiyon tanımlı değil. Adı doğru yazdığından, değişkene kullanmadan önce bir değer verdiğinden ve gereken modülü import ile eklediğinden emin ol."},
{"unbound", "x.py", "sayac = 0\ndef f():\n    sayac = sayac + 1\nf()\n", 3, "sayac = sayac + 1",
 "UnboundLocalError: cannot access local variable '1' where it is not associated with a value",
 "'sayac' değişkeni fonksiyonun içinde bir değer almadan önce kullanılmış. Fonksiyonun dışındaki bir değişkeni değiştirmek istiyorsan onu fonksiyona parametre olarak ver ve yeni değeri return ile döndür."},
{"module attribute", "x.py", "import math\nprint(math.karekok(4))\n", 2, "print(math.karekok(4))",
 "AttributeError: module '1' has no attribute '2'",
 "'math' modülünde 'karekok' adında bir şey yok. Adın yazımını kontrol et; dosyanın adı modülün adıyla aynıysa dosyanı başka bir adla kaydet."},
{"module attribute dym", "x.py", "import random\nprint(random.randInt(1, 2))\n", 2, "print(random.randInt(1, 2))",
 "AttributeError: module '1' has no attribute '2'. Did you mean: '3'?",
 "'random' modülünde bu ad yok: 'randInt'. Bunu mu demek istedin: 'randint'?"},
{"object attribute dym", "x.py", "ad = 'ali'\nprint(ad.uper())\n", 2, "print(ad.uper())",
 "AttributeError: '1' object has no attribute '2'. Did you mean: '3'?",
 "'str' türündeki değerin bu adda bir özelliği ya da metodu yok: 'uper'. Bunu mu demek istedin: 'upper'?"},
{"concatenate", "x.py", "yas = 12\nprint('Yaşım ' + yas)\n", 2, "print('Yaşım ' + yas)",
 "TypeError: can only concatenate ? (not \"int\") to ?",
 "Bir str değerine + ile yalnızca yine bir str değeri eklenebilir, ama eklenen değerin türü farklı (tür: \"int\"). İki değeri aynı türe getir: örneğin bir sayıyı metne eklemek için str() kullan."},
{"operand", "x.py", "print(3 + 'a')\n", 1, "print(3 + 'a')",
 "TypeError: unsupported operand type(s) for +: '1' and '2'",
 "'int' türündeki bir değerle 'str' türündeki bir değer toplanamaz (+). Klavyeden input() ile alınan sayıyı önce int() ya da float() ile sayıya çevir; bir sayıyı metne eklemek için str() kullan."},
{"takes positional", "x.py", "def f(a):\n    pass\nf(1, 2)\n", 3, "f(1, 2)",
 "TypeError: ? takes # positional ? but # ? given",
 "f() 1 argüman alıyor ama 2 argümanla çağrıldı. Verdiğin değerlerin sayısını kontrol et; bu bir sınıfın metoduysa ilk parametresinin self olduğundan emin ol."},
{"missing one", "x.py", "def f(a, b):\n    pass\nf(1)\n", 3, "f(1)",
 "TypeError: ? missing # required positional argument: '1'",
 "f() çağrılırken 1 argüman eksik: 'b'. Fonksiyona gereken bütün değerleri ver."},
{"unexpected kw", "x.py", "def f(a):\n    pass\nf(b=1)\n", 3, "f(b=1)",
 "TypeError: ? got an unexpected keyword argument '1'",
 "f() çağrılırken 'b' adında bir parametre kullanıldı, ama böyle bir parametre yok. Parametrenin adını kontrol et."},
{"not callable int", "x.py", "x = 3\nx(2)\n", 2, "x(2)",
 "TypeError: '1' object is not callable",
 "'int' türündeki bir değer fonksiyon gibi çağrılamaz. Parantezle çağırdığın adın bir fonksiyon olduğundan emin ol: bir değişkene yerleşik bir fonksiyonun adını (örneğin sum ya da input) verdiysen değişkenin adını değiştir; bir modülün içindeki fonksiyonu modül.fonksiyon() biçiminde çağır."},
{"not subscriptable", "x.py", "x = 3\nx[0]\n", 2, "x[0]",
 "TypeError: '1' object is not subscriptable",
 "'int' türündeki bir değerin öğelerine köşeli parantezle ulaşılamaz. Köşeli parantezi liste, metin, demet ya da sözlük gibi değerlerde kullan; değer None ise onu veren fonksiyon bir şey döndürmüyor olabilir."},
{"item assignment", "x.py", "t = (1, 2)\nt[0] = 5\n", 2, "t[0] = 5",
 "TypeError: '1' object does not support item assignment",
 "'tuple' türündeki bir değerin öğeleri sonradan değiştirilemez. Metinler ve demetler değiştirilemez: değiştirilmiş yeni bir değer oluştur ya da liste kullan."},
{"no len", "x.py", "print(len(3.5))\n", 1, "print(len(3.5))",
 "TypeError: object of type '1' has no len()",
 "'float' türündeki bir değerin uzunluğu len() ile bulunamaz. len() metin, liste, demet ve sözlük gibi değerlerle çalışır; bir sayının basamak sayısı için len(str(sayi)) yaz."},
{"multiply sequence", "x.py", "print([1] * 1.5)\n", 1, "print([1] * 1.5)",
 "TypeError: can? multiply sequence by non-int of type ?",
 "Bir metin ya da liste yalnızca bir tam sayıyla çarpılabilir, ama burada 'float' türünde bir değerle çarpıldı. Sayıyı önce int() ile tam sayıya çevir."},
{"comparison", "x.py", "print([1] < 'a')\n", 1, "print([1] < 'a')",
 "TypeError: '<' not supported between instances of '1' and '2'",
 "'<' karşılaştırması 'list' türündeki bir değerle 'str' türündeki bir değer arasında yapılamaz. input() ile alınan sayıları karşılaştırmadan önce int() ya da float() ile sayıya çevir."},
{"interpreted", "x.py", "print('ab' * '2')\n", 1, "print('ab' * '2')",
 "TypeError: can? multiply sequence by non-int of type ?",
 "Bir metin ya da liste yalnızca bir tam sayıyla çarpılabilir, ama burada 'str' türünde bir değerle çarpıldı. Sayıyı önce int() ile tam sayıya çevir."},
{"int with base 2", "x.py", "print(int('12', 2))\n", 1, "print(int('12', 2))",
 "ValueError: invalid literal for int() with base #: ''",
 "Bu metin 2 tabanında bir tam sayı olarak okunamadı: int() ikinci değer olarak bir taban verildiğinde yalnızca o tabanın rakamlarını kabul eder (2 tabanında yalnızca 0 ve 1, 16 tabanında 0-9 ve a-f). Metni ve verdiğin tabanı kontrol et."},
{"assert without message", "x.py", "notlar = [50, 120]\nfor n in notlar:\n    assert n <= 100\n", 3, "assert n <= 100",
 "AssertionError",
 "assert satırındaki koşul sağlanmadı. assert, koşul yanlışsa programı durdurur; koşulda kullanılan değişkenlerin o anki değerlerini print() ile yazdırıp neden yanlış olduğuna bak."},
{"chr out of range", "x.py", "kod = -1\nprint(chr(kod))\n", 2, "print(chr(kod))",
 "ValueError: chr() arg not in range(0x110000)",
 "chr() yalnızca 0 ile 1114111 arasındaki bir sayıyı karaktere çevirebilir; verdiğin sayı bu aralığın dışında. Sayının eksi olmadığını ve nasıl hesaplandığını kontrol et."},
{"int impossible base", "x.py", "sayi = int('7', 1)\n", 1, "sayi = int('7', 1)",
 "ValueError: int() base must be >= 2 and <= 36, or 0",
 "int() fonksiyonuna verilen taban geçersiz: taban 2 ile 36 arasında (ya da 0) olmalı. Metni 10 tabanında çevirmek için yalnızca int(metin) yaz; ikinci değer sayının kendisi değil, tabanıdır."},
{"int base of a number", "x.py", "print(int(101, 2))\n", 1, "print(int(101, 2))",
 "TypeError: int() can't convert non-string with explicit base",
 "int() fonksiyonuna bir taban verildiğinde çevrilecek değer bir metin olmalı, sayı olamaz. Sayı zaten sayıysa int() gerekmez; bir metni 2 tabanında okumak için int(\"101\", 2) gibi yaz."},
{"square root of a text", "x.py", "import math\nsayi = '16'\nprint(math.sqrt(sayi))\n", 3, "print(math.sqrt(sayi))",
 "TypeError: must be real number, not ?",
 "Bu matematik fonksiyonu bir sayı bekliyor, ama ona str türünde bir değer verildi. input() ile alınan değeri önce int() ya da float() ile sayıya çevir."},
{"print sep not a text", "x.py", "print(1, 2, sep=0)\n", 1, "print(1, 2, sep=0)",
 "TypeError: ? must be None or a string, not ?",
 "print() fonksiyonunun sep parametresi yalnızca bir metin alabilir, ama ona int türünde bir değer verildi. Değeri tırnak içinde yaz ya da str() ile metne çevir."},
{"print end not a text", "x.py", "print('a', end=1)\n", 1, "print('a', end=1)",
 "TypeError: ? must be None or a string, not ?",
 "print() fonksiyonunun end parametresi yalnızca bir metin alabilir, ama ona int türünde bir değer verildi. Değeri tırnak içinde yaz ya da str() ile metne çevir."},
{"tuple index", "x.py", "gunler = ('pzt', 'sal')\nprint(gunler.index('cum'))\n", 2, "print(gunler.index('cum'))",
 "ValueError: tuple.index(x): x not in tuple",
 "Aranan değer demetin içinde yok. index() çağırmadan önce değerin demette olup olmadığını in ile kontrol et."},
{"float modulo", "x.py", "print(7.5 % 0.0)\n", 1, "print(7.5 % 0.0)",
 "ZeroDivisionError: float modulo",
 "Sıfıra göre kalan bulunamaz: % işleminde bölen 0.0 olamaz. İşlemden önce bölenin sıfır olmadığını if ile kontrol et."},
{"float divmod", "x.py", "print(divmod(7.5, 0))\n", 1, "print(divmod(7.5, 0))",
 "ZeroDivisionError: float divmod()",
 "divmod() sıfıra bölemez: ikinci değer 0.0 olamaz. Çağırmadan önce bölenin sıfır olmadığını if ile kontrol et."},
{"ord of a number", "x.py", "print(ord(65))\n", 1, "print(ord(65))",
 "TypeError: ord() expected string of length 1, but ? found",
 "ord() tek karakterlik bir metin bekler, ama ona int türünde bir değer verildi. Bir sayıyı karaktere çevirmek istiyorsan chr() kullan."},
{"randint with a fraction", "x.py", "import random\nprint(random.randint(1.5, 6))\n", 2, "print(random.randint(1.5, 6))",
 "ValueError: non-integer arg # for randrange()",
 "randint() ve randrange() yalnızca tam sayılarla çalışır, ama onlara ondalıklı bir sayı verildi. Sınırları int() ile tam sayıya çevir; ondalıklı rastgele bir sayı için random.uniform() kullan."},
{"sum of texts", "x.py", "print(sum(['a', 'b'], ''))\n", 1, "print(sum(['a', 'b'], ''))",
 "TypeError: sum() can't sum strings [use ''.join(seq) instead]",
 "sum() metinleri toplayamaz, yalnızca sayıları toplar. Metinleri birleştirmek için \"\".join(liste) yaz."},
{"format specifier", "x.py", "ortalama = 72.456\nprint(f'{ortalama:f2}')\n", 2, "print(f'{ortalama:f2}')",
 "ValueError: Invalid format specifier '1' for object of type '2'",
 "'float' türündeki bir değer süslü parantezdeki 'f2' biçimiyle yazılamaz: iki noktadan sonraki biçim hatalı. Ondalıklı bir sayıyı noktadan sonra iki basamakla yazmak için {sayi:.2f} biçimini kullan."},
{"precision of an integer", "x.py", "adet = 12\nprint(f'{adet:.2}')\n", 2, "print(f'{adet:.2}')",
 "ValueError: Precision not allowed in integer format specifier",
 "Bir tam sayının noktadan sonraki basamakları olmadığı için süslü parantezde ona basamak sayısı verilemez. Sayıyı olduğu gibi yazmak için {adet}, ondalıklı yazmak için {adet:.2f} kullan."},
};
// clang-format on

// The error output of the program, as the interpreter prints it.
QString runFailing(const QTemporaryDir &dir, const Case &c)
{
    // The full path is used to write the program and to start it, so it is also the file name that
    // Python prints in the traceback. explained() builds the same path from the same folder and
    // gives it to the editor.
    const QString path = dir.filePath(QString::fromUtf8(c.file));
    QFile f(path);
    // A null string is the sign for each failure in this function. It needs no handling of its own
    // in the caller, because explained() first requires the output to begin with the traceback
    // header.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    // Writes up to the terminating zero byte. The file is not opened in text mode, so line feeds
    // and UTF-8 bytes go out unchanged; Python reads source files as UTF-8 by default, which
    // identifiers such as "sayı" depend on.
    f.write(c.program);
    // Closing flushes the buffer. Without it the interpreter could start on an empty or partial
    // file, since f itself lives until the function returns.
    f.close();
    QProcess p;
    // Starts from the environment of the test process and adds two settings, so the interpreter
    // still finds what it needs, such as the home folder and the locale.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The output is decoded as UTF-8 at the end, so the interpreter must write it that way
    // whatever the locale is. In a locale without Turkish letters, Python would print escapes for
    // "ı" or "ş" on its error stream, and the expected texts would not match.
    env.insert("PYTHONIOENCODING", "utf-8");
    // An imported module normally leaves its compiled form in a __pycache__ folder next to it.
    // Programs that import themselves, such as turtle.py, would write one into the temporary
    // folder; this keeps it to what the programs create on purpose.
    env.insert("PYTHONDONTWRITEBYTECODE", "1");
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    // Reading from the null device ends at once. input() then raises EOFError, which the "eof"
    // case expects, where an inherited terminal would make the program wait for an answer until
    // the time limit.
    p.setStandardInputFile(QProcess::nullDevice());
    // Starts the interpreter directly, without a shell, so the path needs no quoting. The absolute
    // path to python3 keeps a different interpreter earlier in PATH from being used; the messages
    // differ between Python versions, and the patterns have to fit the one at this path.
    p.start("/usr/bin/python3", {path});
    // False means that the program ran past 30 seconds or that the interpreter could not be
    // started. After kill() the second wait lets the process really end, because destroying a
    // QProcess that is still running makes Qt print a warning and block.
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return QString();
    }
    // The program is gone before its output is explained, so the source line that explained()
    // expects cannot be read back from this file; the traceback text already carries it.
    QFile::remove(path);
    // Only the error stream matters. What a program printed before it failed, such as the loop
    // values in some cases, went to standard output and is dropped.
    return QString::fromUtf8(p.readAllStandardError());
}

// The English template of the first row whose pattern fits the final line.
QString fittingRow(const QList<QVariantList> &rows, const QMap<QString, QString> &englishByHash,
                   const QString &output)
{
    // The exception message is the last line of a traceback, for example "NameError: name 'toplam'
    // is not defined". value() returns an empty string for an index outside the list, so an empty
    // output leads to index -1 without a crash and then to no sensible match.
    const QString finalLine = textrules::splitLines(output).value(textrules::splitLines(output).size() - 1);
    // The order of the rows counts, because the first fit wins. "IndexError: range object index
    // out of range" has a row of its own but also has the shape of "IndexError: ? index out of
    // range". The case for it expects the specific row, so that one has to be reached first if
    // both patterns fit.
    for (const QVariantList &row : rows) {
        // The anchors make the pattern cover the whole line, so a message with an added "Did you
        // mean" part does not fit a row that ends earlier. They bind to the pattern's outer ends,
        // so a row with alternatives needs them inside a group. Unicode properties let \w match
        // Turkish names in a message. Column 0 is the pattern, column 1 the hash.
        const QRegularExpression re("^" + row[0].toString() + "$", QRegularExpression::DotMatchesEverythingOption
                                                                       | QRegularExpression::UseUnicodePropertiesOption);
        // The row holds no English text, so the hash leads back to the template in the shipped
        // table. An unknown hash gives an empty string, which no entry of kCases expects and which
        // therefore fails the comparison in explained().
        if (re.match(finalLine).hasMatch())
            return englishByHash.value(row[1].toString());
    }
    // Reached when no pattern fits. The null string differs from each expected template, so the
    // test reports the missing row instead of passing quietly.
    return QString();
}

} // namespace

// The shipped tables are read once in initTestCase() and only read afterwards, so the tests can
// run singly or in any order. The checks complete each other: everyRowHasAProgram() compares the
// labels of kCases with the table, explained() proves that each program really reaches the row it
// names, and the remaining tests look at the wording of the Turkish texts and at the code they
// offer.
class TestErrorTexts : public QObject {
    Q_OBJECT

    std::unique_ptr<Rig> rig;
    // The key is the hash from the table's second column and the value the English template from
    // its first. A map keeps one entry per key, so two rows with the same hash would collapse into
    // one; initTestCase() notices that by comparing sizes.
    QMap<QString, QString> englishByHash; // as stored in the shipped table
    // The raw Turkish column, with the places for the program's values still unfilled. These are
    // what the wording test and the offered-code test search, while explained() compares finished
    // texts.
    QStringList turkishTexts;
    QStringList checkerTexts; // the type check's own Turkish and its advice

    // Reads the first column of a query's result into a list. It is static and returns a value, so
    // it cannot use QVERIFY: a file that does not open or a statement that fails gives an empty
    // list, and the caller has to check that enough came back.
    static QStringList column(const QString &path, const QString &sql)
    {
        QStringList out;
        {
            // The block limits the lifetime of db and q, so that both are gone when the connection
            // is removed below. initTestCase() calls this function twice in a row with the same
            // connection name, and the second call depends on the first having released it.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "shipped-column");
            db.setDatabaseName(path);
            if (db.open()) {
                QSqlQuery q(db);
                // A failed statement skips the loop, and out stays empty. Rows are taken in the
                // order SQLite delivers them, which does not matter to the callers, since they
                // look at each text by itself.
                if (q.exec(sql))
                    while (q.next())
                        out << q.value(0).toString();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase("shipped-column");
        return out;
    }

private slots:
    // Qt Test runs this before the first test and before the functions that build data rows. That
    // order is essential: addressTheLearnerAsSen_data() makes one row per loaded text and would
    // make none from empty lists. If a check fails here, the tests are not run at all.
    void initTestCase()
    {
        // The rig stays alive for all the tests. Its log is the object under test, and its folder
        // is where the tables below are read from, so the test and the program look at the same
        // files.
        rig = std::make_unique<Rig>(QStringList{"Config"});
        const QString path = rig->dir.file("Config/error_texts.db");
        {
            // The table is read here directly, past the program's own loading code, so that what
            // the program has loaded can be compared with what the file holds. The connection name
            // differs from the one in column(), and the block again ends the query before the
            // connection is removed.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "shipped");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            // The columns are used by position: 0 is the English template, 1 the hash and 2 the
            // Turkish text. A column added in front of these, or a changed order, would mix them
            // up without an SQL error.
            QVERIFY(q.exec("SELECT * FROM errorMessage"));
            while (q.next()) {
                // Inserting under an existing hash replaces the earlier template, while
                // turkishTexts keeps growing by one per row. The size check below therefore counts
                // different hashes, not rows.
                englishByHash.insert(q.value(1).toString(), q.value(0).toString());
                turkishTexts << q.value(2).toString();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase("shipped");
        // Fails when the program loaded fewer or more rows than there are different hashes in the
        // file, for instance because one hash stands in two rows. Without it a template lost from
        // the map would also be missing from everyRowHasAProgram(), which walks over the map.
        QCOMPARE(englishByHash.size(), rig->log->runtimeErrorList.size());
        const QString checker = rig->dir.file("Config/checker_texts.db");
        // Joins the checker's translations and its advice about operators into one list. Rows with
        // an empty Turkish text are left out, since they hold nothing that could be shown to a
        // learner or checked for its wording.
        checkerTexts = column(checker, "SELECT turkish FROM checkerText WHERE turkish != ''")
                       + column(checker, "SELECT turkish FROM operatorAdvice");
        // A lower bound, not the exact count, so new texts need no change here. It catches a table
        // that could not be read: column() returns an empty list then, and the wording test would
        // pass for want of anything to look at.
        QVERIFY(checkerTexts.size() >= 100);
    }

    // Every shipped text speaks to the learner as "sen": no "yazın",
    // "atayın", "istediniz", "kullanabilirsiniz".
    void addressTheLearnerAsSen_data()
    {
        QTest::addColumn<QString>("text");
        // The running number keeps the row names apart. The first 40 characters alone would not:
        // the rows for "? ? by zero" and for "integer division or modulo by zero" both begin with
        // "Sıfıra bölme yapılamaz". The number also gives the position of the text in the joined
        // list, runtime texts first.
        int i = 0;
        for (const QString &t : turkishTexts + checkerTexts)
            QTest::newRow(qPrintable(QString::number(i++) + " " + t.left(40))) << t;
    }
    void addressTheLearnerAsSen()
    {
        QFETCH(QString, text);
        const QRegularExpression &formal = formalForms();
        // One match is enough to fail the text. captured(0) is the offending word and is printed
        // in front of the whole text, so the report for a long explanation shows at once what to
        // change. Without a match it is a null string and does no harm in the message.
        const QRegularExpressionMatch m = formal.match(text);
        QVERIFY2(!m.hasMatch(), qPrintable(m.captured(0) + ": " + text));
    }
    // The forms caught are the ones a text must not have.
    void formalFormsAreCaught()
    {
        // Guards the pattern itself. If it stopped matching, for example after an edit of its
        // endings, addressTheLearnerAsSen() would pass for each text, and nothing else would show
        // it.
        const QRegularExpression &formal = formalForms();
        // Together the samples use the verb endings and the stem list: "istediniz" and
        // "kullanabilirsiniz" match by their plural endings, "atayın" by "y" plus "ın", while
        // "yazın" and "edin" match through the stems "yaz" and "ed". In "dosyanın en başına yazın"
        // only the last word is formal; the genitive before it must not be what matches.
        for (const char *t : {"dosyanın en başına yazın", "sonucu bir değişkene atayın", "sözlük mü yazmak istediniz?",
                              "Container türünü kullanabilirsiniz", "kontrol edin"})
            QVERIFY2(formal.match(QString::fromUtf8(t)).hasMatch(), t);
        // These come close to the pattern and must pass. "istedin" contains the stem form "edin",
        // and only the lookbehind for a word start keeps it out. "metnin" and "fonksiyonun" are
        // genitives of words that are not listed stems, "içinde" goes on after its "in", and "yaz"
        // and "kullanabilirsin" are the familiar forms that the texts are meant to use.
        for (const char *t : {"sözlük mü yazmak istedin?", "metnin uzunluğu", "fonksiyonun içinde", "yaz", "kullanabilirsin"})
            QVERIFY2(!formal.match(QString::fromUtf8(t)).hasMatch(), t);
    }
    // Destroys the rig after the last test, while the application object still exists, and does
    // not leave it to the destructor of the test object.
    void cleanupTestCase() { rig.reset(); }

    // Compares the table and kCases in both directions without running a program. It works on the
    // labels alone: an entry that names a row its program does not reach passes here and fails in
    // explained().
    void everyRowHasAProgram()
    {
        // A set, because several programs may share one row, as the many "object is not callable"
        // entries do; a row counts as covered from its first entry on.
        QSet<QString> covered;
        for (const Case &c : kCases) {
            const QString english = QString::fromUtf8(c.english);
            // Catches an entry whose template was mistyped, or whose row was reworded or removed
            // from the shipped table. The message is the entry's own template, so the place to
            // correct can be found by searching for it.
            QVERIFY2(englishByHash.values().contains(english), c.english);
            covered.insert(english);
        }
        // Iterating over a QMap yields its values, here the templates. A row newly added to the
        // shipped table fails at this point until kCases has a program for it, and the message
        // names the template that lacks one.
        for (const QString &english : englishByHash)
            QVERIFY2(covered.contains(english), qPrintable("no program for: " + english));
    }

    void explained_data()
    {
        // Only the index travels through the data table. The entry itself is fetched from kCases
        // in the test, so Case needs no registration with Qt's meta-type system.
        QTest::addColumn<int>("index");
        // The count comes from the array's size, so an entry added to kCases becomes a test row
        // without any change here. The cast avoids comparing a signed with an unsigned number.
        for (int i = 0; i < int(sizeof kCases / sizeof kCases[0]); ++i)
            QTest::newRow(kCases[i].name) << i;
    }
    void explained()
    {
        QFETCH(int, index);
        const Case &c = kCases[index];
        // A new folder for each row, deleted when the test function ends, also when a check fails
        // early. Files made by one program, such as the folder "resimler", therefore cannot change
        // how another one fails.
        QTemporaryDir dir;
        const QString output = runFailing(dir, c);
        // Shows that the program really ran and then raised. A syntax error in the program prints
        // no such header, a failure in runFailing() gives a null string, and a warning that Python
        // prints first, as it does for a literal like 5[0], would stand before it. All three stop
        // here with the output as the message, before the less telling comparisons below.
        QVERIFY2(output.startsWith("Traceback (most recent call last):\n"), qPrintable(output));

        // Checked apart from the Turkish text because different rows can share one. "10 % 0"
        // reaches "? ? by zero" and "10 // 0" reaches "integer division or modulo by zero", yet
        // the learner reads the same explanation for both, so the final text alone would not
        // reveal a wrong row.
        QCOMPARE(fittingRow(rig->log->runtimeErrorList, englishByHash, output), QString::fromUtf8(c.english));

        codeeditor::CodeEditor editor;
        // Must be the same path that runFailing() handed to the interpreter, since it is the name
        // in the traceback. The editor is given no text, only this name, and it is also the key
        // under which the record is looked up below.
        editor.filename = dir.filePath(QString::fromUtf8(c.file));
        const auto shown = rig->log->showCmdMessage(output, &editor);
        // The shown message is the failing source line, a line feed and then the explanation. For
        // "print(toplam)" that means "print(toplam)" on the first line and the text beginning with
        // "'toplam' adında" on the second.
        const QString expected = QString::fromUtf8(c.source) + "\n" + QString::fromUtf8(c.turkish);
        // This has to come before the next line: the result is an optional, and reading it while
        // empty would be undefined. QVERIFY2 leaves the function on failure and prints the
        // traceback that got no message.
        QVERIFY2(shown.has_value(), qPrintable(output));
        QCOMPARE(*shown, expected); // explained: no fallback
        // The first record stored for this editor, which is new in each row, so nothing from an
        // earlier program can stand before it. d is a reference into the stored list and is only
        // good as long as that list is not changed.
        const Diagnostic &d = rig->log->errDict.records(&editor)->at(0);
        QCOMPARE(diagnostic::startLine(d), c.line - 1);
        QCOMPARE(diagnostic::text(d, "severity"), QStringLiteral("runtime error"));
    }

    // The code that the explanations offer as the way out runs as written
    // (in a program that gives it the values it names), or raises exactly
    // what the text says it raises.
    void offeredCodeRuns_data()
    {
        QTest::addColumn<QString>("fragment"); // as it stands in a text
        QTest::addColumn<QString>("program");  // a program that uses it
        QTest::addColumn<QString>("raises");   // the error it must end in, or none
        // The fragment serves twice, as the row's name and as the text to search for, so a failing
        // row shows which piece of advice is meant. Leaving out the third argument gives an empty
        // string, which stands for a program that must end without an error.
        auto row = [](const char *f, const char *prog, const char *raises = "") {
            QTest::newRow(f) << QString::fromUtf8(f) << QString::fromUtf8(prog) << QString::fromUtf8(raises);
        };
        // The fragment has to stand in a shipped text exactly as written here, blanks and quotes
        // included, while the program supplies what it leaves open. With sayi = 2024 the advice
        // turns the number into "2024" and prints 4.
        row("len(str(sayi))", "sayi = 2024\nprint(len(str(sayi)))\n");
        row("for i in range(sayi):", "sayi = 3\nfor i in range(sayi):\n    print(i)\n");
        row("sum([1, 2, 3])", "print(sum([1, 2, 3]))\n");
        // The list mixes a whole number, a decimal number and a text on purpose: join() alone
        // would refuse the first element, and map(str, ...) is what makes the advice work,
        // printing "1, 2.5, a".
        row("\", \".join(map(str, liste))", "liste = [1, 2.5, 'a']\nprint(\", \".join(map(str, liste)))\n");
        row("\"\".join(liste)", "liste = ['a', 'b']\nprint(\"\".join(liste))\n");
        // Read in base 2, "101" is 5. The same call with the number 101 in place of the text is
        // the failure that the explanation answers, and kCases holds it as "int base of a number".
        row("int(\"101\", 2)", "print(int(\"101\", 2))\n");
        row("random.randint(1, 10)", "import random\nprint(random.randint(1, 10))\n");
        row("random.randrange(1, 10)", "import random\nprint(random.randrange(1, 10))\n");
        row("random.uniform()", "import random\nprint(random.uniform(1.5, 2.5))\n");
        // The loop deletes each key while it runs, which is what the explanation says a copy makes
        // possible. Over the dictionary itself the same loop raises RuntimeError; over
        // list(sözlük) it ends with an empty dictionary.
        row("for anahtar in list(sözlük)",
            "sözlük = {'a': 1, 'b': 2}\nfor anahtar in list(sözlük):\n    del sözlük[anahtar]\nprint(sözlük)\n");
        // The same for a set: discard() changes küme in the loop, and only the copy made by list()
        // keeps the iteration valid.
        row("for x in list(küme)", "küme = {1, 2}\nfor x in list(küme):\n    küme.discard(x)\nprint(küme)\n");
        // The value is absent here, so the condition has to keep remove() from being called;
        // without it the program would end in a ValueError. The next row takes the other branch:
        // there the value is present, and index() prints 0.
        row("if öğe in liste:", "liste = [1]\nöğe = 2\nif öğe in liste:\n    liste.remove(öğe)\n");
        row("if değer in liste:", "liste = [1]\ndeğer = 1\nif değer in liste:\n    print(liste.index(değer))\n");
        // "ha" begins at index 3 of "merhaba", so the guarded index() call is reached and
        // succeeds.
        row("if parça in metin:", "metin = 'merhaba'\nparça = 'ha'\nif parça in metin:\n    print(metin.index(parça))\n");
        row("isim.upper()", "isim = 'ali'\nprint(isim.upper())\n");
        // The dictionary is empty, so get() has to return None where square brackets would raise
        // KeyError.
        row("sözlük.get(anahtar)", "sözlük = {}\nanahtar = 'yok'\nprint(sözlük.get(anahtar))\n");
        // The iterator has no elements at all, so the default is really used: the program prints
        // 0, where next() with one argument would raise StopIteration.
        row("next(yineleyici, varsayılan)", "yineleyici = iter([])\nvarsayılan = 0\nprint(next(yineleyici, varsayılan))\n");
        // Called twice, because the first call would succeed without exist_ok as well. The second
        // one meets the existing folder and shows that the argument prevents FileExistsError.
        row("os.makedirs(yol, exist_ok=True)", "import os\nyol = 'klasor'\nos.makedirs(yol, exist_ok=True)\nos.makedirs(yol, exist_ok=True)\n");
        row("{sayi:.2f}", "sayi = 3.14159\nprint(f'{sayi:.2f}')\n");
        // The explanation offers two forms, and the program uses both: {adet} prints 12 and
        // {adet:.2f} prints 12.00, although the value is a whole number.
        row("{adet:.2f}", "adet = 12\nprint(f'{adet} {adet:.2f}')\n");
        row("list(metin)", "metin = 'kod'\nprint(list(metin))\n");
        // The program first creates the file with single quotes, so that the offered call with
        // double quotes finds something to open. The folder is new for each row, so the file
        // cannot already be there.
        row("open(\"notlar.txt\")", "open('notlar.txt', 'w').close()\nprint(open(\"notlar.txt\").read())\n");
        // The text offers range(5) and range(1, 10) side by side; the fragment is the second, and
        // the program runs both, giving 0 to 4 and 1 to 9.
        row("range(1, 10)", "print(list(range(5)), list(range(1, 10)))\n");
        row("15.03.2025", "from datetime import datetime\nprint(datetime.strptime('15.03.2025', '%d.%m.%Y'))\n");
        // Here the advice is itself to raise an error, so the program has to end in one. The third
        // argument is the last line of the traceback, with the text from inside the parentheses
        // after the exception's name.
        row("raise ValueError(\"açıklama\")", "raise ValueError(\"açıklama\")\n", "ValueError: açıklama");
        // the type check's advice
        row("liste.append(x)", "liste = [1, 2]\nx = 3\nliste.append(x)\nprint(liste)\n");
        row("liste + [x]", "liste = [1, 2]\nx = 3\nprint(liste + [x])\n");
        // Dividing the loop variable shows that x is a single element: 4 and 6 give 2.0 and 3.0,
        // while dividing the list itself would raise TypeError.
        row("for x in liste:", "liste = [4, 6]\nfor x in liste:\n    print(x / 2)\n");
        // replace() returns a new text and leaves the old one as it was, so the program prints the
        // result of the call: "elma" without its "e" is "lma".
        row("metin.replace(\"e\", \"\")", "metin = 'elma'\nprint(metin.replace(\"e\", \"\"))\n");
    }
    void offeredCodeRuns()
    {
        QFETCH(QString, fragment);
        QFETCH(QString, program);
        QFETCH(QString, raises);
        // Set when at least one shipped text contains the fragment. The comparison is
        // case-sensitive and literal, so a changed blank or quote in a text counts as a different
        // piece of code.
        bool offered = false;
        for (const QString &t : turkishTexts + checkerTexts)
            offered = offered || t.contains(fragment);
        // Ties the row to the shipped texts. When an explanation is reworded and no longer offers
        // this code, the row fails here; otherwise it would go on testing a program that no
        // learner is pointed to.
        QVERIFY2(offered, qPrintable("no text offers " + fragment));
        QTemporaryDir dir;
        // Encoded as UTF-8 because several programs use Turkish identifiers such as "sözlük" and
        // "öğe", which Python accepts in a UTF-8 source file.
        const QByteArray code = program.toUtf8();
        QString output;
        {
            // The block ends the life of f before the interpreter starts; its destructor flushes
            // and closes the file, so there is no explicit close().
            QFile f(dir.filePath("ornek.py"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(code);
        }
        QProcess p;
        // Some rows create files or folders under relative names, such as "klasor" and
        // "notlar.txt". They land in the temporary folder and vanish with it.
        p.setWorkingDirectory(dir.path());
        p.setStandardInputFile(QProcess::nullDevice());
        // With -I Python ignores the PYTHON... environment variables and puts neither the script's
        // folder nor the user's own packages on the search path, so a program is not affected by
        // the settings of the person running the tests. runFailing() has to do without it:
        // turtle.py and calendar.py must find themselves on import, and the two variables set
        // there would have no effect.
        p.start("/usr/bin/python3", {"-I", dir.filePath("ornek.py")});
        // Also false when the interpreter could not be started. The check has to precede the exit
        // code, which means nothing before the process has ended.
        QVERIFY(p.waitForFinished(30000));
        output = QString::fromUtf8(p.readAllStandardError());
        if (raises.isEmpty()) {
            // An uncaught exception makes Python exit with a code other than 0. What the program
            // prints is not compared, so the check covers that the advice runs, not which result
            // it gives; the error output serves as the message.
            QVERIFY2(p.exitCode() == 0, qPrintable(output));
        } else {
            // The exit code is checked first: a program that ended normally would have no error
            // output, and last() may not be called on an empty list.
            QVERIFY(p.exitCode() != 0);
            // Compares the whole final line, type and message, so an exception of the right type
            // with another text fails too.
            QCOMPARE(textrules::splitLines(output).last(), raises);
        }
    }
};

// Supplies main() and the application object and runs the private slots of the class. Because a
// class with Q_OBJECT is defined in this .cpp file, the generated moc code has to be included
// after it, as the next line does.
QTEST_MAIN(TestErrorTexts)
#include "tst_errortexts.moc"
