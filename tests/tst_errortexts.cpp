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

struct Case {
    const char *name;
    const char *file;       // the program's file name
    const char *program;
    int line;               // the traceback's first line number
    const char *source;     // the failing source line shown above the text
    const char *english;    // the row that must explain it
    const char *turkish;    // the explanation
};

// clang-format off
const Case kCases[] = {
{"name, did you mean", "x.py", "sayi = 5\nprint(sayı)\n", 2, "print(sayı)",
 "NameError: name '1' is not defined. Did you mean: '2'?",
 "'sayı' adında bir değişken ya da fonksiyon tanımlı değil. Bunu mu demek istediniz: 'sayi'?"},
{"name", "x.py", "print(toplam)\n", 1, "print(toplam)",
 "NameError: name '1' is not defined",
 "'toplam' adında bir değişken ya da fonksiyon tanımlı değil. Adı doğru yazdığınızdan, değişkene kullanmadan önce bir değer verdiğinizden ve gereken modülü import ile eklediğinizden emin olun."},
{"unbound local", "x.py", "sayac = 0\ndef arttir():\n    sayac += 1\narttir()\n", 4, "sayac += 1",
 "UnboundLocalError: cannot access local variable '1' where it is not associated with a value",
 "'sayac' değişkeni fonksiyonun içinde bir değer almadan önce kullanılmış. Fonksiyonun dışındaki bir değişkeni değiştirmek istiyorsanız onu fonksiyona parametre olarak verin ve yeni değeri return ile döndürün."},
{"file named like the module", "turtle.py", "import turtle\nturtle.forward(10)\n", 1, "turtle.forward(10)",
 "AttributeError: partially initialized module '1' has no attribute '2' (most likely due to a circular import)",
 "Büyük olasılıkla dosyanızın adı 'turtle' modülünün adıyla aynı: Python modülün yerine sizin dosyanızı yüklüyor, bu yüzden 'forward' bulunamadı. Dosyanızı başka bir adla kaydedip yeniden çalıştırın."},
{"module attribute, did you mean", "x.py", "import math\nprint(math.sqr(4))\n", 2, "print(math.sqr(4))",
 "AttributeError: module '1' has no attribute '2'. Did you mean: '3'?",
 "'math' modülünde bu ad yok: 'sqr'. Bunu mu demek istediniz: 'sqrt'?"},
{"module attribute", "x.py", "import math\nprint(math.kok(4))\n", 2, "print(math.kok(4))",
 "AttributeError: module '1' has no attribute '2'",
 "'math' modülünde 'kok' adında bir şey yok. Adın yazımını kontrol edin; dosyanızın adı modülün adıyla aynıysa dosyanızı başka bir adla kaydedin."},
{"attribute, did you mean", "x.py", "liste = [1]\nliste.apend(2)\n", 2, "liste.apend(2)",
 "AttributeError: '1' object has no attribute '2'. Did you mean: '3'?",
 "'list' türündeki değerin bu adda bir özelliği ya da metodu yok: 'apend'. Bunu mu demek istediniz: 'append'?"},
{"attribute", "x.py", "liste = [1]\nliste.push(2)\n", 2, "liste.push(2)",
 "AttributeError: '1' object has no attribute '2'",
 "'list' türündeki değerin 'push' adında bir özelliği ya da metodu yok. Adın yazımını ve değerin beklediğiniz türde olduğunu kontrol edin; değer None ise onu veren fonksiyon bir şey döndürmüyor olabilir."},
{"attribute of None", "x.py", "def bul():\n    pass\nbul().upper()\n", 3, "bul().upper()",
 "AttributeError: '1' object has no attribute '2'",
 "'NoneType' türündeki değerin 'upper' adında bir özelliği ya da metodu yok. Adın yazımını ve değerin beklediğiniz türde olduğunu kontrol edin; değer None ise onu veren fonksiyon bir şey döndürmüyor olabilir."},
{"adding a text to a number", "x.py", "print(5 + '3')\n", 1, "print(5 + '3')",
 "TypeError: unsupported operand type(s) for +: '1' and '2'",
 "'int' türündeki bir değerle 'str' türündeki bir değer toplanamaz (+). Klavyeden input() ile alınan sayıyı önce int() ya da float() ile sayıya çevirin; bir sayıyı metne eklemek için str() kullanın."},
{"other operators", "x.py", "yas = '16'\nprint(yas / 2)\n", 2, "print(yas / 2)",
 "TypeError: unsupported operand type(s) for ?: '1' and '2'",
 "'str' türündeki bir değerle 'int' türündeki bir değer arasında bu işlem yapılamaz. İki değerin türünü kontrol edin; gerekirse int(), float() ya da str() ile çevirin."},
{"concatenating a number", "x.py", "print('Yaş: ' + 18)\n", 1, "print('Yaş: ' + 18)",
 "TypeError: can only concatenate ? (not \"int\") to ?",
 "Bir str değerine + ile yalnızca yine bir str değeri eklenebilir, ama eklenen değerin türü farklı (tür: \"int\"). İki değeri aynı türe getirin: örneğin bir sayıyı metne eklemek için str() kullanın."},
{"concatenating to a list", "x.py", "print([1, 2] + 3.5)\n", 1, "print([1, 2] + 3.5)",
 "TypeError: can only concatenate ? (not \"int\") to ?",
 "Bir list değerine + ile yalnızca yine bir list değeri eklenebilir, ama eklenen değerin türü farklı (tür: \"float\"). İki değeri aynı türe getirin: örneğin bir sayıyı metne eklemek için str() kullanın."},
{"too many arguments", "x.py", "def topla(a, b):\n    return a + b\nprint(topla(1, 2, 3))\n", 3, "print(topla(1, 2, 3))",
 "TypeError: ? takes # positional ? but # ? given",
 "topla() 2 argüman alıyor ama 3 argümanla çağrıldı. Verdiğiniz değerlerin sayısını kontrol edin; bu bir sınıfın metoduysa ilk parametresinin self olduğundan emin olun."},
{"method without self", "x.py", "class A:\n    def f():\n        pass\nA().f()\n", 4, "A().f()",
 "TypeError: ? takes # positional ? but # ? given",
 "A.f() 0 argüman alıyor ama 1 argümanla çağrıldı. Verdiğiniz değerlerin sayısını kontrol edin; bu bir sınıfın metoduysa ilk parametresinin self olduğundan emin olun."},
{"misspelt __init__", "x.py", "class Ogrenci:\n    def _init_(self, ad):\n        self.ad = ad\nogr = Ogrenci('Ali')\n", 4, "ogr = Ogrenci('Ali')",
 "TypeError: ? takes no arguments",
 "Ogrenci() hiç argüman almıyor ama argümanla çağrıldı. Bu bir sınıfsa __init__ metodunun adını iki yanında ikişer alt çizgiyle yazdığınızdan emin olun."},
{"one argument missing", "x.py", "def selam(ad, soyad):\n    print(ad, soyad)\nselam('Ali')\n", 3, "selam('Ali')",
 "TypeError: ? missing # required positional argument: '1'",
 "selam() çağrılırken 1 argüman eksik: 'soyad'. Fonksiyona gereken bütün değerleri verin."},
{"two arguments missing", "x.py", "def selam(ad, soyad):\n    print(ad, soyad)\nselam()\n", 3, "selam()",
 "TypeError: ? missing # required positional arguments: '1' and '2'",
 "selam() çağrılırken 2 argüman eksik: 'ad' ve 'soyad'. Fonksiyona gereken bütün değerleri verin."},
{"three arguments missing", "x.py", "def alan(a, b, c):\n    return a * b * c\nalan()\n", 3, "alan()",
 "TypeError: ? missing # required positional arguments: '1'",
 "alan() çağrılırken 3 argüman eksik. Fonksiyona gereken bütün değerleri verin."},
{"unknown keyword", "x.py", "def selam(ad):\n    print(ad)\nselam(isim='Ali')\n", 3, "selam(isim='Ali')",
 "TypeError: ? got an unexpected keyword argument '1'",
 "selam() çağrılırken 'isim' adında bir parametre kullanıldı, ama böyle bir parametre yok. Parametrenin adını kontrol edin."},
{"not callable", "x.py", "input = 5\nprint(input())\n", 2, "print(input())",
 "TypeError: '1' object is not callable",
 "'int' türündeki bir değer fonksiyon gibi çağrılamaz. Parantezle çağırdığınız adın bir fonksiyon olduğundan emin olun: bir değişkene yerleşik bir fonksiyonun adını (örneğin sum ya da input) verdiyseniz değişkenin adını değiştirin; bir modülün içindeki fonksiyonu modül.fonksiyon() biçiminde çağırın."},
{"not subscriptable", "x.py", "x = 5\nprint(x[0])\n", 2, "print(x[0])",
 "TypeError: '1' object is not subscriptable",
 "'int' türündeki bir değerin öğelerine köşeli parantezle ulaşılamaz. Köşeli parantezi liste, metin, demet ya da sözlük gibi değerlerde kullanın; değer None ise onu veren fonksiyon bir şey döndürmüyor olabilir."},
{"not iterable", "x.py", "for i in 5:\n    print(i)\n", 1, "for i in 5:",
 "TypeError: '1' object is not iterable",
 "'int' türündeki bir değerin öğeleri tek tek dolaşılamaz. Bir sayı kadar dönmek için for i in range(sayi): yazın."},
{"item assignment", "x.py", "s = 'abc'\ns[0] = 'x'\n", 2, "s[0] = 'x'",
 "TypeError: '1' object does not support item assignment",
 "'str' türündeki bir değerin öğeleri sonradan değiştirilemez. Metinler ve demetler değiştirilemez: değiştirilmiş yeni bir değer oluşturun ya da liste kullanın."},
{"list index of text", "x.py", "l = [1, 2]\nprint(l['1'])\n", 2, "print(l['1'])",
 "TypeError: list indices must be integers or slices, not <TYPE>",
 "Listenin öğelerine yalnızca tam sayı olan bir sıra numarasıyla ulaşılır, ama burada str türünde bir değer kullanıldı. Sıra numarasını int() ile tam sayıya çevirin."},
{"string index of text", "x.py", "s = 'abc'\nprint(s['a'])\n", 2, "print(s['a'])",
 "TypeError: string indices must be integers, not '1'",
 "Bir metnin karakterlerine yalnızca tam sayı olan bir sıra numarasıyla ulaşılır, ama burada 'str' türünde bir değer kullanıldı. Sözlük sandığınız değişkenin gerçekte bir metin olup olmadığını kontrol edin."},
{"no len", "x.py", "print(len(5))\n", 1, "print(len(5))",
 "TypeError: object of type '1' has no len()",
 "'int' türündeki bir değerin uzunluğu len() ile bulunamaz. len() metin, liste, demet ve sözlük gibi değerlerle çalışır; bir sayının basamak sayısı için len(str(sayi)) yazın."},
{"multiplying a sequence", "x.py", "print('a' * 2.5)\n", 1, "print('a' * 2.5)",
 "TypeError: can? multiply sequence by non-int of type ?",
 "Bir metin ya da liste yalnızca bir tam sayıyla çarpılabilir, ama burada 'float' türünde bir değerle çarpıldı. Sayıyı önce int() ile tam sayıya çevirin."},
{"comparing", "x.py", "print('3' < 5)\n", 1, "print('3' < 5)",
 "TypeError: '<' not supported between instances of '1' and '2'",
 "'<' karşılaştırması 'str' türündeki bir değerle 'int' türündeki bir değer arasında yapılamaz. input() ile alınan sayıları karşılaştırmadan önce int() ya da float() ile sayıya çevirin."},
{"comparing with >=", "x.py", "print([1] >= 5)\n", 1, "print([1] >= 5)",
 "TypeError: '<' not supported between instances of '1' and '2'",
 "'>=' karşılaştırması 'list' türündeki bir değerle 'int' türündeki bir değer arasında yapılamaz. input() ile alınan sayıları karşılaştırmadan önce int() ya da float() ile sayıya çevirin."},
{"not an integer", "x.py", "for i in range('5'):\n    pass\n", 1, "for i in range('5'):",
 "TypeError: '1' object cannot be interpreted as an integer",
 "'str' türündeki bir değer tam sayı yerine kullanılamaz. range() gibi tam sayı bekleyen yerlerde değeri int() ile tam sayıya çevirin."},
{"unhashable", "x.py", "d = {}\nd[[1, 2]] = 'a'\n", 2, "d[[1, 2]] = 'a'",
 "TypeError: unhashable type: '1'",
 "'list' türündeki bir değer sözlükte anahtar ya da kümede öğe olamaz. Anahtar olarak liste yerine metin, sayı ya da demet kullanın."},
{"invalid int", "x.py", "sayi = int('on iki')\n", 1, "sayi = int('on iki')",
 "ValueError: invalid literal for int() with base #: ''",
 "Bu metin tam sayıya çevrilemedi. int() yalnızca rakamlardan oluşan bir metni çevirebilir: girdiğiniz değeri kontrol edin, ondalıklı bir sayı için float() kullanın."},
{"empty int", "x.py", "sayi = int('')\n", 1, "sayi = int('')",
 "ValueError: invalid literal for int() with base #: ''",
 "Bu metin tam sayıya çevrilemedi. int() yalnızca rakamlardan oluşan bir metni çevirebilir: girdiğiniz değeri kontrol edin, ondalıklı bir sayı için float() kullanın."},
{"decimal comma", "x.py", "print(float('3,5'))\n", 1, "print(float('3,5'))",
 "ValueError: could not convert string to float: ''",
 "Bu metin ondalıklı sayıya çevrilemedi. Yalnızca rakam yazın ve ondalık ayracı olarak virgül değil nokta kullanın: örneğin 3.5 yazın."},
{"too many to unpack", "x.py", "a, b = 1, 2, 3\n", 1, "a, b = 1, 2, 3",
 "ValueError: too many values to unpack (expected #)",
 "Değerler 2 değişkene dağıtılmak istendi, ama değer sayısı daha fazla. Eşittirin solundaki değişkenlerin sayısını sağdaki değerlerin sayısına eşitleyin."},
{"too few to unpack", "x.py", "a, b, c = 1, 2\n", 1, "a, b, c = 1, 2",
 "ValueError: not enough values to unpack (expected #, got #)",
 "Değerler 3 değişkene dağıtılmak istendi, ama yalnızca 2 değer var. Eşittirin solundaki değişkenlerin sayısını sağdaki değerlerin sayısına eşitleyin."},
{"math domain", "x.py", "import math\nprint(math.sqrt(-4))\n", 2, "print(math.sqrt(-4))",
 "ValueError: math domain error",
 "Bu matematik işlemi verilen değerle yapılamaz; örneğin negatif bir sayının karekökü ya da sıfırın logaritması alınamaz. Fonksiyona verdiğiniz değeri kontrol edin."},
{"remove missing item", "x.py", "l = [1, 2]\nl.remove(5)\n", 2, "l.remove(5)",
 "ValueError: list.remove(x): x not in list",
 "Listeden silmek istediğiniz öğe listede yok. Silmeden önce öğenin listede olup olmadığını if öğe in liste: ile kontrol edin."},
{"index of missing item", "x.py", "l = ['elma']\nprint(l.index('armut'))\n", 2, "print(l.index('armut'))",
 "ValueError: ? is not in list",
 "'armut' değeri listede yok, bu yüzden sırası bulunamadı. index() kullanmadan önce değerin listede olup olmadığını if değer in liste: ile kontrol edin."},
{"empty random range", "x.py", "import random\nprint(random.randint(10, 1))\n", 2,
 "raise ValueError(\"empty range for randrange() (%d, %d, %d)\" % (istart, istop, width))",
 "ValueError: empty range for randrange() (#, #, -#)",
 "Rastgele sayı için verdiğiniz aralık boş: randint() ve randrange() ile ilk sayı ikinciden büyük olamaz. Örneğin random.randint(1, 10) yazın."},
{"list index", "x.py", "l = [1, 2, 3]\nprint(l[3])\n", 2, "print(l[3])",
 "IndexError: ? index out of range",
 "Bu sıra numarasında bir öğe yok. Sıra numaraları 0'dan başlar: n öğeli bir değerin son öğesinin numarası n-1'dir. Numarayı len() ile bulduğunuz uzunlukla karşılaştırın."},
{"string index", "x.py", "ad = 'Ali'\nprint(ad[5])\n", 2, "print(ad[5])",
 "IndexError: ? index out of range",
 "Bu sıra numarasında bir öğe yok. Sıra numaraları 0'dan başlar: n öğeli bir değerin son öğesinin numarası n-1'dir. Numarayı len() ile bulduğunuz uzunlukla karşılaştırın."},
{"pop from empty", "x.py", "yigin = []\nyigin.pop()\n", 2, "yigin.pop()",
 "IndexError: pop from empty list",
 "Boş bir listeden pop() ile öğe alınamaz. pop() kullanmadan önce listenin boş olmadığını kontrol edin."},
{"missing key", "x.py", "notlar = {'Ali': 90}\nprint(notlar['Ayşe'])\n", 2, "print(notlar['Ayşe'])",
 "KeyError: ?",
 "Sözlükte 'Ayşe' anahtarı yok. Anahtarın yazımını kontrol edin ya da anahtar yoksa hata vermeyen sözlük.get(anahtar) yöntemini kullanın."},
{"missing number key", "x.py", "d = {1: 'a'}\nprint(d[2])\n", 2, "print(d[2])",
 "KeyError: ?",
 "Sözlükte 2 anahtarı yok. Anahtarın yazımını kontrol edin ya da anahtar yoksa hata vermeyen sözlük.get(anahtar) yöntemini kullanın."},
{"missing key with blanks", "x.py", "notlar = {}\nprint(notlar['Ali Veli'])\n", 2, "print(notlar['Ali Veli'])",
 "KeyError: ''",
 "Sözlükte aradığınız anahtar yok. Anahtarın yazımını kontrol edin ya da anahtar yoksa hata vermeyen sözlük.get(anahtar) yöntemini kullanın."},
{"division by zero", "x.py", "print(10 / 0)\n", 1, "print(10 / 0)",
 "ZeroDivisionError: division by zero",
 "Bir sayı sıfıra bölünemez. Bölmeden önce bölenin sıfır olmadığını if ile kontrol edin."},
{"modulo by zero", "x.py", "print(10 % 0)\n", 1, "print(10 % 0)",
 "ZeroDivisionError: ? ? by zero",
 "Sıfıra bölme yapılamaz: bölmede (/ ve //) ve kalan işleminde (%) bölen sıfır olamaz. İşlemden önce bölenin sıfır olmadığını if ile kontrol edin."},
{"float division by zero", "x.py", "print(1.5 / 0)\n", 1, "print(1.5 / 0)",
 "ZeroDivisionError: ? ? by zero",
 "Sıfıra bölme yapılamaz: bölmede (/ ve //) ve kalan işleminde (%) bölen sıfır olamaz. İşlemden önce bölenin sıfır olmadığını if ile kontrol edin."},
{"integer division by zero", "x.py", "print(10 // 0)\n", 1, "print(10 // 0)",
 "ZeroDivisionError: integer division or modulo by zero",
 "Sıfıra bölme yapılamaz: bölmede (/ ve //) ve kalan işleminde (%) bölen sıfır olamaz. İşlemden önce bölenin sıfır olmadığını if ile kontrol edin."},
{"no such module", "x.py", "import pygamee\n", 1, "import pygamee",
 "ModuleNotFoundError: No module named '1'",
 "'pygamee' adında bir modül bulunamadı. Adını doğru yazdığınızdan emin olun; Python ile gelen bir modül değilse önce paket yöneticisinden kurun."},
{"file named like an imported module", "calendar.py", "from calendar import isleap\nprint(isleap(2024))\n", 1,
 "from calendar import isleap",
 "ImportError: cannot import name '1' from partially initialized module '2' (most likely due to a circular import) (yol)",
 "Büyük olasılıkla dosyanızın adı 'calendar' modülünün adıyla aynı: Python modülün yerine sizin dosyanızı yüklüyor, bu yüzden 'isleap' alınamadı. Dosyanızı başka bir adla kaydedip yeniden çalıştırın."},
{"no such name in the module", "x.py", "from math import kare\n", 1, "from math import kare",
 "ImportError: cannot import name '1' from '2' (yol)",
 "'math' modülünde 'kare' adında bir şey yok. Adın yazımını kontrol edin; dosyanızın adı modülün adıyla aynıysa dosyanızı başka bir adla kaydedin."},
{"no such file", "x.py", "f = open('notlar.txt')\n", 1, "f = open('notlar.txt')",
 "FileNotFoundError: [Errno 2] No such file or directory: ?",
 "'notlar.txt' adında bir dosya bulunamadı. Dosyanın adını ve bulunduğu klasörü kontrol edin: yalnızca adıyla verilen bir dosya, programın çalıştığı klasörde aranır."},
{"no such file with blanks", "x.py", "f = open('benim notlarım.txt')\n", 1, "f = open('benim notlarım.txt')",
 "FileNotFoundError: [Errno 2] No such file or directory: ''",
 "Açmak istediğiniz dosya bulunamadı. Dosyanın adını ve bulunduğu klasörü kontrol edin: yalnızca adıyla verilen bir dosya, programın çalıştığı klasörde aranır."},
{"endless recursion", "x.py", "def say(n):\n    return say(n + 1)\nsay(1)\n", 3, "return say(n + 1)",
 "RecursionError: maximum recursion depth exceeded",
 "Fonksiyon kendini durmadan çağırıyor. Fonksiyona, kendini bir daha çağırmadan sonuç döndürdüğü bir durma koşulu ekleyin."},
{"dictionary grows in its loop", "x.py", "d = {'a': 1}\nfor k in d:\n    d[k + k] = 2\n", 2, "for k in d:",
 "RuntimeError: dictionary changed size during iteration",
 "Bir sözlük for ile dolaşılırken ona öğe eklenemez ve ondan öğe silinemez. Döngüyü sözlüğün bir kopyası üzerinde kurun, örneğin for anahtar in list(sözlük) biçiminde."},
};
// clang-format on

// The error output of the program, as the interpreter prints it.
QString runFailing(const QTemporaryDir &dir, const Case &c)
{
    const QString path = dir.filePath(QString::fromUtf8(c.file));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    f.write(c.program);
    f.close();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PYTHONIOENCODING", "utf-8");
    env.insert("PYTHONDONTWRITEBYTECODE", "1");
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    p.setStandardInputFile(QProcess::nullDevice());
    p.start("/usr/bin/python3", {path});
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return QString();
    }
    QFile::remove(path);
    return QString::fromUtf8(p.readAllStandardError());
}

// The English template of the first row whose pattern fits the final line.
QString fittingRow(const QList<QVariantList> &rows, const QMap<QString, QString> &englishByHash,
                   const QString &output)
{
    const QString finalLine = textrules::splitLines(output).value(textrules::splitLines(output).size() - 1);
    for (const QVariantList &row : rows) {
        const QRegularExpression re("^" + row[0].toString() + "$", QRegularExpression::DotMatchesEverythingOption
                                                                       | QRegularExpression::UseUnicodePropertiesOption);
        if (re.match(finalLine).hasMatch())
            return englishByHash.value(row[1].toString());
    }
    return QString();
}

} // namespace

class TestErrorTexts : public QObject {
    Q_OBJECT

    std::unique_ptr<Rig> rig;
    QMap<QString, QString> englishByHash; // as stored in the shipped table

private slots:
    void initTestCase()
    {
        rig = std::make_unique<Rig>(QStringList{"Config"});
        const QString path = rig->dir.file("Config/error_texts.db");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "shipped");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("SELECT * FROM errorMessage"));
            while (q.next())
                englishByHash.insert(q.value(1).toString(), q.value(0).toString());
            db.close();
        }
        QSqlDatabase::removeDatabase("shipped");
        QCOMPARE(englishByHash.size(), rig->log->runtimeErrorList.size());
    }
    void cleanupTestCase() { rig.reset(); }

    void everyRowHasAProgram()
    {
        QSet<QString> covered;
        for (const Case &c : kCases) {
            const QString english = QString::fromUtf8(c.english);
            QVERIFY2(englishByHash.values().contains(english), c.english);
            covered.insert(english);
        }
        for (const QString &english : englishByHash)
            QVERIFY2(covered.contains(english), qPrintable("no program for: " + english));
    }

    void explained_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(sizeof kCases / sizeof kCases[0]); ++i)
            QTest::newRow(kCases[i].name) << i;
    }
    void explained()
    {
        QFETCH(int, index);
        const Case &c = kCases[index];
        QTemporaryDir dir;
        const QString output = runFailing(dir, c);
        QVERIFY2(output.startsWith("Traceback (most recent call last):\n"), qPrintable(output));

        QCOMPARE(fittingRow(rig->log->runtimeErrorList, englishByHash, output), QString::fromUtf8(c.english));

        codeeditor::CodeEditor editor;
        editor.filename = dir.filePath(QString::fromUtf8(c.file));
        const auto shown = rig->log->showCmdMessage(output, &editor);
        const QString expected = QString::fromUtf8(c.source) + "\n" + QString::fromUtf8(c.turkish);
        QVERIFY2(shown.has_value(), qPrintable(output));
        QCOMPARE(*shown, expected); // explained: no fallback
        const Diagnostic &d = rig->log->errDict.records(&editor)->at(0);
        QCOMPARE(diagnostic::startLine(d), c.line - 1);
        QCOMPARE(diagnostic::text(d, "severity"), QStringLiteral("runtime error"));
    }
};

QTEST_MAIN(TestErrorTexts)
#include "tst_errortexts.moc"
