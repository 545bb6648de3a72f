-- The runtime-error templates: the final line of a failed run is matched
-- against the English templates in table order (the first that fits wins, so
-- special forms stand before general ones), and the Turkish text of that row
-- becomes the explanation.
--
-- English templates: a text in apostrophes, double quotes, parentheses or
-- square brackets stands for any such text; ? for one word; # for a number;
-- <TYPE> for one word. The words in which the error line differs from the
-- English template replace the same words in the Turkish text, so a Turkish
-- text repeats the template's own words ('1', ?, # ...) where the actual
-- values belong. The example names '1', '2', '3' can never be Python names,
-- so a value put in never looks like a later example. Values that may hold
-- blanks or commas (input texts, file names with blanks) are not repeated in
-- the Turkish text: they would not come out whole.
--
-- hash: the first 16 hexadecimal digits of the MD5 sum of the English template.
CREATE TABLE errorMessage(
    englishTemplate TEXT NOT NULL,
    hash TEXT NOT NULL UNIQUE,
    turkishTemplate TEXT NOT NULL
);
BEGIN;
INSERT INTO errorMessage VALUES ('NameError: name ''1'' is not defined. Did you mean: ''2''?', '2ac3fbc43747dbe8',
    '''1'' adında bir değişken ya da fonksiyon tanımlı değil. Bunu mu demek istediniz: ''2''?');
INSERT INTO errorMessage VALUES ('NameError: name ''1'' is not defined', '8a7ba7a4a00c0694',
    '''1'' adında bir değişken ya da fonksiyon tanımlı değil. Adı doğru yazdığınızdan, değişkene kullanmadan önce bir değer verdiğinizden ve gereken modülü import ile eklediğinizden emin olun.');
INSERT INTO errorMessage VALUES ('UnboundLocalError: cannot access local variable ''1'' where it is not associated with a value', '6e7382c763726ac8',
    '''1'' değişkeni fonksiyonun içinde bir değer almadan önce kullanılmış. Fonksiyonun dışındaki bir değişkeni değiştirmek istiyorsanız onu fonksiyona parametre olarak verin ve yeni değeri return ile döndürün.');
INSERT INTO errorMessage VALUES ('AttributeError: partially initialized module ''1'' has no attribute ''2'' (most likely due to a circular import)', '44d2d13acfac2639',
    'Büyük olasılıkla dosyanızın adı ''1'' modülünün adıyla aynı: Python modülün yerine sizin dosyanızı yüklüyor, bu yüzden ''2'' bulunamadı. Dosyanızı başka bir adla kaydedip yeniden çalıştırın.');
INSERT INTO errorMessage VALUES ('AttributeError: module ''1'' has no attribute ''2''. Did you mean: ''3''?', '180279b70b01853d',
    '''1'' modülünde bu ad yok: ''2''. Bunu mu demek istediniz: ''3''?');
INSERT INTO errorMessage VALUES ('AttributeError: module ''1'' has no attribute ''2''', '4bca390ceb5bdeed',
    '''1'' modülünde ''2'' adında bir şey yok. Adın yazımını kontrol edin; dosyanızın adı modülün adıyla aynıysa dosyanızı başka bir adla kaydedin.');
INSERT INTO errorMessage VALUES ('AttributeError: ''1'' object has no attribute ''2''. Did you mean: ''3''?', 'ef8ebbfcf00eb7e8',
    '''1'' türündeki değerin bu adda bir özelliği ya da metodu yok: ''2''. Bunu mu demek istediniz: ''3''?');
INSERT INTO errorMessage VALUES ('AttributeError: ''1'' object has no attribute ''2''', 'a700507a251daaf9',
    '''1'' türündeki değerin ''2'' adında bir özelliği ya da metodu yok. Adın yazımını ve değerin beklediğiniz türde olduğunu kontrol edin; değer None ise onu veren fonksiyon bir şey döndürmüyor olabilir.');
INSERT INTO errorMessage VALUES ('TypeError: unsupported operand type(s) for +: ''1'' and ''2''', '53a684c48a232f31',
    '''1'' türündeki bir değerle ''2'' türündeki bir değer toplanamaz (+). Klavyeden input() ile alınan sayıyı önce int() ya da float() ile sayıya çevirin; bir sayıyı metne eklemek için str() kullanın.');
INSERT INTO errorMessage VALUES ('TypeError: unsupported operand type(s) for ?: ''1'' and ''2''', 'dd203bbc5e90a294',
    '''1'' türündeki bir değerle ''2'' türündeki bir değer arasında bu işlem yapılamaz. İki değerin türünü kontrol edin; gerekirse int(), float() ya da str() ile çevirin.');
INSERT INTO errorMessage VALUES ('TypeError: can only concatenate ? (not "int") to ?', '7dd7356839df6581',
    'Bir ? değerine + ile yalnızca yine bir ? değeri eklenebilir, ama eklenen değerin türü farklı (tür: "int"). İki değeri aynı türe getirin: örneğin bir sayıyı metne eklemek için str() kullanın.');
INSERT INTO errorMessage VALUES ('TypeError: ? takes # positional ? but # ? given', 'b8aa1874049b6b64',
    '? # argüman alıyor ama # argümanla çağrıldı. Verdiğiniz değerlerin sayısını kontrol edin; bu bir sınıfın metoduysa ilk parametresinin self olduğundan emin olun.');
INSERT INTO errorMessage VALUES ('TypeError: ? takes no arguments', '9f826c6dd5c2d39c',
    '? hiç argüman almıyor ama argümanla çağrıldı. Bu bir sınıfsa __init__ metodunun adını iki yanında ikişer alt çizgiyle yazdığınızdan emin olun.');
INSERT INTO errorMessage VALUES ('TypeError: ? missing # required positional argument: ''1''', 'b3b014b49ac571e9',
    '? çağrılırken # argüman eksik: ''1''. Fonksiyona gereken bütün değerleri verin.');
INSERT INTO errorMessage VALUES ('TypeError: ? missing # required positional arguments: ''1'' and ''2''', '2a6ecfb246fd7019',
    '? çağrılırken # argüman eksik: ''1'' ve ''2''. Fonksiyona gereken bütün değerleri verin.');
INSERT INTO errorMessage VALUES ('TypeError: ? missing # required positional arguments: ''1''', '8c5a780862a7206c',
    '? çağrılırken # argüman eksik. Fonksiyona gereken bütün değerleri verin.');
INSERT INTO errorMessage VALUES ('TypeError: ? got an unexpected keyword argument ''1''', 'b1a1c3af6393f8ca',
    '? çağrılırken ''1'' adında bir parametre kullanıldı, ama böyle bir parametre yok. Parametrenin adını kontrol edin.');
INSERT INTO errorMessage VALUES ('TypeError: ''1'' object is not callable', '61c613806daa48e4',
    '''1'' türündeki bir değer fonksiyon gibi çağrılamaz. Parantezle çağırdığınız adın bir fonksiyon olduğundan emin olun: bir değişkene yerleşik bir fonksiyonun adını (örneğin sum ya da input) verdiyseniz değişkenin adını değiştirin; bir modülün içindeki fonksiyonu modül.fonksiyon() biçiminde çağırın.');
INSERT INTO errorMessage VALUES ('TypeError: ''1'' object is not subscriptable', '0ef777d78625f595',
    '''1'' türündeki bir değerin öğelerine köşeli parantezle ulaşılamaz. Köşeli parantezi liste, metin, demet ya da sözlük gibi değerlerde kullanın; değer None ise onu veren fonksiyon bir şey döndürmüyor olabilir.');
INSERT INTO errorMessage VALUES ('TypeError: ''1'' object is not iterable', 'cfd962c9527af815',
    '''1'' türündeki bir değerin öğeleri tek tek dolaşılamaz. Bir sayı kadar dönmek için for i in range(sayi): yazın.');
INSERT INTO errorMessage VALUES ('TypeError: ''1'' object does not support item assignment', '86a6adf20c8ad40b',
    '''1'' türündeki bir değerin öğeleri sonradan değiştirilemez. Metinler ve demetler değiştirilemez: değiştirilmiş yeni bir değer oluşturun ya da liste kullanın.');
INSERT INTO errorMessage VALUES ('TypeError: list indices must be integers or slices, not <TYPE>', 'b969a4a0612a420e',
    'Listenin öğelerine yalnızca tam sayı olan bir sıra numarasıyla ulaşılır, ama burada <TYPE> türünde bir değer kullanıldı. Sıra numarasını int() ile tam sayıya çevirin.');
INSERT INTO errorMessage VALUES ('TypeError: string indices must be integers, not ''1''', '9950caccaff31e86',
    'Bir metnin karakterlerine yalnızca tam sayı olan bir sıra numarasıyla ulaşılır, ama burada ''1'' türünde bir değer kullanıldı. Sözlük sandığınız değişkenin gerçekte bir metin olup olmadığını kontrol edin.');
INSERT INTO errorMessage VALUES ('TypeError: object of type ''1'' has no len()', '4959f3d0beaa4865',
    '''1'' türündeki bir değerin uzunluğu len() ile bulunamaz. len() metin, liste, demet ve sözlük gibi değerlerle çalışır; bir sayının basamak sayısı için len(str(sayi)) yazın.');
INSERT INTO errorMessage VALUES ('TypeError: can? multiply sequence by non-int of type ?', '0f907f9e365416ff',
    'Bir metin ya da liste yalnızca bir tam sayıyla çarpılabilir, ama burada ? türünde bir değerle çarpıldı. Sayıyı önce int() ile tam sayıya çevirin.');
INSERT INTO errorMessage VALUES ('TypeError: ''<'' not supported between instances of ''1'' and ''2''', '3d9efba062406d86',
    '''<'' karşılaştırması ''1'' türündeki bir değerle ''2'' türündeki bir değer arasında yapılamaz. input() ile alınan sayıları karşılaştırmadan önce int() ya da float() ile sayıya çevirin.');
INSERT INTO errorMessage VALUES ('TypeError: ''1'' object cannot be interpreted as an integer', '8fe0765b25945fdc',
    '''1'' türündeki bir değer tam sayı yerine kullanılamaz. range() gibi tam sayı bekleyen yerlerde değeri int() ile tam sayıya çevirin.');
INSERT INTO errorMessage VALUES ('TypeError: unhashable type: ''1''', '03a6af84e7ecca1c',
    '''1'' türündeki bir değer sözlükte anahtar ya da kümede öğe olamaz. Anahtar olarak liste yerine metin, sayı ya da demet kullanın.');
INSERT INTO errorMessage VALUES ('ValueError: invalid literal for int() with base #: ''''', 'fd25a61ec309dc84',
    'Bu metin tam sayıya çevrilemedi. int() yalnızca rakamlardan oluşan bir metni çevirebilir: girdiğiniz değeri kontrol edin, ondalıklı bir sayı için float() kullanın.');
INSERT INTO errorMessage VALUES ('ValueError: could not convert string to float: ''''', '5dbaefa8febd0cd0',
    'Bu metin ondalıklı sayıya çevrilemedi. Yalnızca rakam yazın ve ondalık ayracı olarak virgül değil nokta kullanın: örneğin 3.5 yazın.');
INSERT INTO errorMessage VALUES ('ValueError: too many values to unpack (expected #)', '1dd801514a538c89',
    'Değerler # değişkene dağıtılmak istendi, ama değer sayısı daha fazla. Eşittirin solundaki değişkenlerin sayısını sağdaki değerlerin sayısına eşitleyin.');
INSERT INTO errorMessage VALUES ('ValueError: not enough values to unpack (expected #, got #)', '0793bb07426658b5',
    'Değerler # değişkene dağıtılmak istendi, ama yalnızca # değer var. Eşittirin solundaki değişkenlerin sayısını sağdaki değerlerin sayısına eşitleyin.');
INSERT INTO errorMessage VALUES ('ValueError: math domain error', '0d11d625775321c2',
    'Bu matematik işlemi verilen değerle yapılamaz; örneğin negatif bir sayının karekökü ya da sıfırın logaritması alınamaz. Fonksiyona verdiğiniz değeri kontrol edin.');
INSERT INTO errorMessage VALUES ('ValueError: list.remove(x): x not in list', 'aa00332b22f30eb0',
    'Listeden silmek istediğiniz öğe listede yok. Silmeden önce öğenin listede olup olmadığını if öğe in liste: ile kontrol edin.');
INSERT INTO errorMessage VALUES ('ValueError: ? is not in list', '0db9e3aebc3065bb',
    '? değeri listede yok, bu yüzden sırası bulunamadı. index() kullanmadan önce değerin listede olup olmadığını if değer in liste: ile kontrol edin.');
INSERT INTO errorMessage VALUES ('ValueError: empty range for randrange() (#, #, -#)', 'e454262d1f639dd1',
    'Rastgele sayı için verdiğiniz aralık boş: randint() ve randrange() ile ilk sayı ikinciden büyük olamaz. Örneğin random.randint(1, 10) yazın.');
INSERT INTO errorMessage VALUES ('IndexError: ? index out of range', '8a284fbb9b90ee08',
    'Bu sıra numarasında bir öğe yok. Sıra numaraları 0''dan başlar: n öğeli bir değerin son öğesinin numarası n-1''dir. Numarayı len() ile bulduğunuz uzunlukla karşılaştırın.');
INSERT INTO errorMessage VALUES ('IndexError: pop from empty list', '8edbe15ff75b644e',
    'Boş bir listeden pop() ile öğe alınamaz. pop() kullanmadan önce listenin boş olmadığını kontrol edin.');
INSERT INTO errorMessage VALUES ('KeyError: ?', '129e5d9a472c1c2e',
    'Sözlükte ? anahtarı yok. Anahtarın yazımını kontrol edin ya da anahtar yoksa hata vermeyen sözlük.get(anahtar) yöntemini kullanın.');
INSERT INTO errorMessage VALUES ('KeyError: ''''', '3e5dd774912f9bf5',
    'Sözlükte aradığınız anahtar yok. Anahtarın yazımını kontrol edin ya da anahtar yoksa hata vermeyen sözlük.get(anahtar) yöntemini kullanın.');
INSERT INTO errorMessage VALUES ('ZeroDivisionError: division by zero', '214de36d295aac9e',
    'Bir sayı sıfıra bölünemez. Bölmeden önce bölenin sıfır olmadığını if ile kontrol edin.');
INSERT INTO errorMessage VALUES ('ZeroDivisionError: ? ? by zero', '2ddbc0f11f8e1af0',
    'Sıfıra bölme yapılamaz: bölmede (/ ve //) ve kalan işleminde (%) bölen sıfır olamaz. İşlemden önce bölenin sıfır olmadığını if ile kontrol edin.');
INSERT INTO errorMessage VALUES ('ZeroDivisionError: integer division or modulo by zero', '06c24a0d49813b45',
    'Sıfıra bölme yapılamaz: bölmede (/ ve //) ve kalan işleminde (%) bölen sıfır olamaz. İşlemden önce bölenin sıfır olmadığını if ile kontrol edin.');
INSERT INTO errorMessage VALUES ('ModuleNotFoundError: No module named ''1''', '54e07522bbe7e524',
    '''1'' adında bir modül bulunamadı. Adını doğru yazdığınızdan emin olun; Python ile gelen bir modül değilse önce paket yöneticisinden kurun.');
INSERT INTO errorMessage VALUES ('ImportError: cannot import name ''1'' from partially initialized module ''2'' (most likely due to a circular import) (yol)', 'ff5f4a9841e08e2a',
    'Büyük olasılıkla dosyanızın adı ''2'' modülünün adıyla aynı: Python modülün yerine sizin dosyanızı yüklüyor, bu yüzden ''1'' alınamadı. Dosyanızı başka bir adla kaydedip yeniden çalıştırın.');
INSERT INTO errorMessage VALUES ('ImportError: cannot import name ''1'' from ''2'' (yol)', '7a4150c0232fd1f3',
    '''2'' modülünde ''1'' adında bir şey yok. Adın yazımını kontrol edin; dosyanızın adı modülün adıyla aynıysa dosyanızı başka bir adla kaydedin.');
INSERT INTO errorMessage VALUES ('FileNotFoundError: [Errno 2] No such file or directory: ?', '17536b9e74f3e63c',
    '? adında bir dosya bulunamadı. Dosyanın adını ve bulunduğu klasörü kontrol edin: yalnızca adıyla verilen bir dosya, programın çalıştığı klasörde aranır.');
INSERT INTO errorMessage VALUES ('FileNotFoundError: [Errno 2] No such file or directory: ''''', 'f92526314ace5bfa',
    'Açmak istediğiniz dosya bulunamadı. Dosyanın adını ve bulunduğu klasörü kontrol edin: yalnızca adıyla verilen bir dosya, programın çalıştığı klasörde aranır.');
INSERT INTO errorMessage VALUES ('RecursionError: maximum recursion depth exceeded', 'da21f49311f7ef20',
    'Fonksiyon kendini durmadan çağırıyor. Fonksiyona, kendini bir daha çağırmadan sonuç döndürdüğü bir durma koşulu ekleyin.');
INSERT INTO errorMessage VALUES ('RuntimeError: dictionary changed size during iteration', '9ac924504c236fc0',
    'Bir sözlük for ile dolaşılırken ona öğe eklenemez ve ondan öğe silinemez. Döngüyü sözlüğün bir kopyası üzerinde kurun, örneğin for anahtar in list(sözlük) biçiminde.');
COMMIT;
