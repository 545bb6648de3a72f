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
    '''1'' adında bir değişken ya da fonksiyon tanımlı değil. Bunu mu demek istedin: ''2''?');
INSERT INTO errorMessage VALUES ('NameError: name ''1'' is not defined', '8a7ba7a4a00c0694',
    '''1'' adında bir değişken ya da fonksiyon tanımlı değil. Adı doğru yazdığından, değişkene kullanmadan önce bir değer verdiğinden ve gereken modülü import ile eklediğinden emin ol.');
INSERT INTO errorMessage VALUES ('UnboundLocalError: cannot access local variable ''1'' where it is not associated with a value', '6e7382c763726ac8',
    '''1'' değişkeni fonksiyonun içinde bir değer almadan önce kullanılmış. Fonksiyonun dışındaki bir değişkeni değiştirmek istiyorsan onu fonksiyona parametre olarak ver ve yeni değeri return ile döndür.');
INSERT INTO errorMessage VALUES ('AttributeError: partially initialized module ''1'' has no attribute ''2'' (most likely due to a circular import)', '44d2d13acfac2639',
    'Büyük olasılıkla dosyanın adı ''1'' modülünün adıyla aynı: Python modülün yerine senin dosyanı yüklüyor, bu yüzden ''2'' bulunamadı. Dosyanı başka bir adla kaydedip yeniden çalıştır.');
INSERT INTO errorMessage VALUES ('AttributeError: module ''1'' has no attribute ''2''. Did you mean: ''3''?', '180279b70b01853d',
    '''1'' modülünde bu ad yok: ''2''. Bunu mu demek istedin: ''3''?');
INSERT INTO errorMessage VALUES ('AttributeError: module ''1'' has no attribute ''2''', '4bca390ceb5bdeed',
    '''1'' modülünde ''2'' adında bir şey yok. Adın yazımını kontrol et; dosyanın adı modülün adıyla aynıysa dosyanı başka bir adla kaydet.');
INSERT INTO errorMessage VALUES ('AttributeError: ''1'' object has no attribute ''2''. Did you mean: ''3''?', 'ef8ebbfcf00eb7e8',
    '''1'' türündeki değerin bu adda bir özelliği ya da metodu yok: ''2''. Bunu mu demek istedin: ''3''?');
INSERT INTO errorMessage VALUES ('AttributeError: ''1'' object has no attribute ''2''', 'a700507a251daaf9',
    '''1'' türündeki değerin ''2'' adında bir özelliği ya da metodu yok. Adın yazımını ve değerin beklediğin türde olduğunu kontrol et; değer None ise onu veren fonksiyon bir şey döndürmüyor olabilir.');
INSERT INTO errorMessage VALUES ('TypeError: unsupported operand type(s) for +: ''1'' and ''2''', '53a684c48a232f31',
    '''1'' türündeki bir değerle ''2'' türündeki bir değer toplanamaz (+). Klavyeden input() ile alınan sayıyı önce int() ya da float() ile sayıya çevir; bir sayıyı metne eklemek için str() kullan.');
INSERT INTO errorMessage VALUES ('TypeError: unsupported operand type(s) for ?: ''1'' and ''2''', 'dd203bbc5e90a294',
    '''1'' türündeki bir değerle ''2'' türündeki bir değer arasında bu işlem yapılamaz. İki değerin türünü kontrol et; gerekirse int(), float() ya da str() ile çevir.');
INSERT INTO errorMessage VALUES ('TypeError: can only concatenate ? (not "int") to ?', '7dd7356839df6581',
    'Bir ? değerine + ile yalnızca yine bir ? değeri eklenebilir, ama eklenen değerin türü farklı (tür: "int"). İki değeri aynı türe getir: örneğin bir sayıyı metne eklemek için str() kullan.');
INSERT INTO errorMessage VALUES ('TypeError: ? takes # positional ? but # ? given', 'b8aa1874049b6b64',
    '? # argüman alıyor ama # argümanla çağrıldı. Verdiğin değerlerin sayısını kontrol et; bu bir sınıfın metoduysa ilk parametresinin self olduğundan emin ol.');
INSERT INTO errorMessage VALUES ('TypeError: ? takes no arguments', '9f826c6dd5c2d39c',
    '? hiç argüman almıyor ama argümanla çağrıldı. Bu bir sınıfsa __init__ metodunun adını iki yanında ikişer alt çizgiyle yazdığından emin ol.');
INSERT INTO errorMessage VALUES ('TypeError: ? missing # required positional argument: ''1''', 'b3b014b49ac571e9',
    '? çağrılırken # argüman eksik: ''1''. Fonksiyona gereken bütün değerleri ver.');
INSERT INTO errorMessage VALUES ('TypeError: ? missing # required positional arguments: ''1'' and ''2''', '2a6ecfb246fd7019',
    '? çağrılırken # argüman eksik: ''1'' ve ''2''. Fonksiyona gereken bütün değerleri ver.');
INSERT INTO errorMessage VALUES ('TypeError: ? missing # required positional arguments: ''1''', '8c5a780862a7206c',
    '? çağrılırken # argüman eksik. Fonksiyona gereken bütün değerleri ver.');
INSERT INTO errorMessage VALUES ('TypeError: ? got an unexpected keyword argument ''1''', 'b1a1c3af6393f8ca',
    '? çağrılırken ''1'' adında bir parametre kullanıldı, ama böyle bir parametre yok. Parametrenin adını kontrol et.');
INSERT INTO errorMessage VALUES ('TypeError: ''1'' object is not callable', '61c613806daa48e4',
    '''1'' türündeki bir değer fonksiyon gibi çağrılamaz. Parantezle çağırdığın adın bir fonksiyon olduğundan emin ol: bir değişkene yerleşik bir fonksiyonun adını (örneğin sum ya da input) verdiysen değişkenin adını değiştir; bir modülün içindeki fonksiyonu modül.fonksiyon() biçiminde çağır.');
INSERT INTO errorMessage VALUES ('TypeError: ''1'' object is not subscriptable', '0ef777d78625f595',
    '''1'' türündeki bir değerin öğelerine köşeli parantezle ulaşılamaz. Köşeli parantezi liste, metin, demet ya da sözlük gibi değerlerde kullan; değer None ise onu veren fonksiyon bir şey döndürmüyor olabilir.');
INSERT INTO errorMessage VALUES ('TypeError: ''1'' object is not iterable', 'cfd962c9527af815',
    '''1'' türündeki bir değerin öğeleri tek tek dolaşılamaz. Bir tam sayı kadar dönmek için for i in range(sayi): yaz.');
INSERT INTO errorMessage VALUES ('TypeError: ''1'' object does not support item assignment', '86a6adf20c8ad40b',
    '''1'' türündeki bir değerin öğeleri sonradan değiştirilemez. Metinler ve demetler değiştirilemez: değiştirilmiş yeni bir değer oluştur ya da liste kullan.');
INSERT INTO errorMessage VALUES ('TypeError: list indices must be integers or slices, not <TYPE>', 'b969a4a0612a420e',
    'Listenin öğelerine yalnızca tam sayı olan bir sıra numarasıyla ulaşılır, ama burada <TYPE> türünde bir değer kullanıldı. Sıra numarasını int() ile tam sayıya çevir.');
INSERT INTO errorMessage VALUES ('TypeError: string indices must be integers, not ''1''', '9950caccaff31e86',
    'Bir metnin karakterlerine yalnızca tam sayı olan bir sıra numarasıyla ulaşılır, ama burada ''1'' türünde bir değer kullanıldı. Sözlük sandığın değişkenin gerçekte bir metin olup olmadığını kontrol et.');
INSERT INTO errorMessage VALUES ('TypeError: object of type ''1'' has no len()', '4959f3d0beaa4865',
    '''1'' türündeki bir değerin uzunluğu len() ile bulunamaz. len() metin, liste, demet ve sözlük gibi değerlerle çalışır; bir sayının basamak sayısı için len(str(sayi)) yaz.');
INSERT INTO errorMessage VALUES ('TypeError: can? multiply sequence by non-int of type ?', '0f907f9e365416ff',
    'Bir metin ya da liste yalnızca bir tam sayıyla çarpılabilir, ama burada ? türünde bir değerle çarpıldı. Sayıyı önce int() ile tam sayıya çevir.');
INSERT INTO errorMessage VALUES ('TypeError: ''<'' not supported between instances of ''1'' and ''2''', '3d9efba062406d86',
    '''<'' karşılaştırması ''1'' türündeki bir değerle ''2'' türündeki bir değer arasında yapılamaz. input() ile alınan sayıları karşılaştırmadan önce int() ya da float() ile sayıya çevir.');
INSERT INTO errorMessage VALUES ('TypeError: ''1'' object cannot be interpreted as an integer', '8fe0765b25945fdc',
    '''1'' türündeki bir değer tam sayı yerine kullanılamaz. range() gibi tam sayı bekleyen yerlerde değeri int() ile tam sayıya çevir.');
INSERT INTO errorMessage VALUES ('TypeError: unhashable type: ''1''', '03a6af84e7ecca1c',
    '''1'' türündeki bir değer sözlükte anahtar ya da kümede öğe olamaz. Anahtar olarak liste yerine metin, sayı ya da demet kullan.');
INSERT INTO errorMessage VALUES ('ValueError: invalid literal for int() with base 10: ''''', 'b0dac52a6140159c',
    'Bu metin tam sayıya çevrilemedi. int() yalnızca rakamlardan oluşan bir metni çevirebilir: girdiğin değeri kontrol et, ondalıklı bir sayı için float() kullan.');
INSERT INTO errorMessage VALUES ('ValueError: invalid literal for int() with base #: ''''', 'fd25a61ec309dc84',
    'Bu metin # tabanında bir tam sayı olarak okunamadı: int() ikinci değer olarak bir taban verildiğinde yalnızca o tabanın rakamlarını kabul eder (2 tabanında yalnızca 0 ve 1, 16 tabanında 0-9 ve a-f). Metni ve verdiğin tabanı kontrol et.');
INSERT INTO errorMessage VALUES ('ValueError: could not convert string to float: ''''', '5dbaefa8febd0cd0',
    'Bu metin ondalıklı sayıya çevrilemedi. Yalnızca rakam yaz ve ondalık ayracı olarak virgül değil nokta kullan: örneğin 3.5 yaz.');
INSERT INTO errorMessage VALUES ('ValueError: too many values to unpack (expected #)', '1dd801514a538c89',
    'Değerler # değişkene dağıtılmak istendi, ama değer sayısı daha fazla. Eşittirin solundaki değişkenlerin sayısını sağdaki değerlerin sayısına eşitle.');
INSERT INTO errorMessage VALUES ('ValueError: not enough values to unpack (expected #, got #)', '0793bb07426658b5',
    'Değerler # değişkene dağıtılmak istendi, ama yalnızca # değer var. Eşittirin solundaki değişkenlerin sayısını sağdaki değerlerin sayısına eşitle.');
INSERT INTO errorMessage VALUES ('ValueError: math domain error', '0d11d625775321c2',
    'Bu matematik işlemi verilen değerle yapılamaz; örneğin negatif bir sayının karekökü ya da sıfırın logaritması alınamaz. Fonksiyona verdiğin değeri kontrol et.');
INSERT INTO errorMessage VALUES ('ValueError: list.remove(x): x not in list', 'aa00332b22f30eb0',
    'Listeden silmek istediğin öğe listede yok. Silmeden önce öğenin listede olup olmadığını if öğe in liste: ile kontrol et.');
INSERT INTO errorMessage VALUES ('ValueError: ? is not in list', '0db9e3aebc3065bb',
    '? değeri listede yok, bu yüzden sırası bulunamadı. index() kullanmadan önce değerin listede olup olmadığını if değer in liste: ile kontrol et.');
INSERT INTO errorMessage VALUES ('ValueError: empty range for randrange() (#, #, -#)', 'e454262d1f639dd1',
    'Rastgele sayı için verdiğin aralık boş: randint() ve randrange() ile ilk sayı ikinciden büyük olamaz. Örneğin random.randint(1, 10) yaz.');
INSERT INTO errorMessage VALUES ('IndexError: ? index out of range', '8a284fbb9b90ee08',
    'Bu sıra numarasında bir öğe yok. Sıra numaraları 0''dan başlar: n öğeli bir değerin son öğesinin numarası n-1''dir. Numarayı len() ile bulduğun uzunlukla karşılaştır.');
INSERT INTO errorMessage VALUES ('IndexError: pop from empty list', '8edbe15ff75b644e',
    'Boş bir listeden pop() ile öğe alınamaz. pop() kullanmadan önce listenin boş olmadığını kontrol et.');
INSERT INTO errorMessage VALUES ('KeyError: ?', '129e5d9a472c1c2e',
    'Sözlükte ? anahtarı yok. Anahtarın yazımını kontrol et ya da anahtar yoksa hata vermeyen sözlük.get(anahtar) yöntemini kullan.');
INSERT INTO errorMessage VALUES ('KeyError: ''''', '3e5dd774912f9bf5',
    'Sözlükte aradığın anahtar yok. Anahtarın yazımını kontrol et ya da anahtar yoksa hata vermeyen sözlük.get(anahtar) yöntemini kullan.');
INSERT INTO errorMessage VALUES ('ZeroDivisionError: division by zero', '214de36d295aac9e',
    'Bir sayı sıfıra bölünemez. Bölmeden önce bölenin sıfır olmadığını if ile kontrol et.');
INSERT INTO errorMessage VALUES ('ZeroDivisionError: ? ? by zero', '2ddbc0f11f8e1af0',
    'Sıfıra bölme yapılamaz: bölmede (/ ve //) ve kalan işleminde (%) bölen sıfır olamaz. İşlemden önce bölenin sıfır olmadığını if ile kontrol et.');
INSERT INTO errorMessage VALUES ('ZeroDivisionError: integer division or modulo by zero', '06c24a0d49813b45',
    'Sıfıra bölme yapılamaz: bölmede (/ ve //) ve kalan işleminde (%) bölen sıfır olamaz. İşlemden önce bölenin sıfır olmadığını if ile kontrol et.');
INSERT INTO errorMessage VALUES ('ModuleNotFoundError: No module named ''1''', '54e07522bbe7e524',
    '''1'' adında bir modül bulunamadı. Adını doğru yazdığından emin ol; Python ile gelen bir modül değilse önce paket yöneticisinden kur.');
INSERT INTO errorMessage VALUES ('ImportError: cannot import name ''1'' from partially initialized module ''2'' (most likely due to a circular import) (yol)', 'ff5f4a9841e08e2a',
    'Büyük olasılıkla dosyanın adı ''2'' modülünün adıyla aynı: Python modülün yerine senin dosyanı yüklüyor, bu yüzden ''1'' alınamadı. Dosyanı başka bir adla kaydedip yeniden çalıştır.');
INSERT INTO errorMessage VALUES ('ImportError: cannot import name ''1'' from ''2'' (yol)', '7a4150c0232fd1f3',
    '''2'' modülünde ''1'' adında bir şey yok. Adın yazımını kontrol et; dosyanın adı modülün adıyla aynıysa dosyanı başka bir adla kaydet.');
INSERT INTO errorMessage VALUES ('FileNotFoundError: [Errno 2] No such file or directory: ?', '17536b9e74f3e63c',
    '? adında bir dosya bulunamadı. Dosyanın adını ve bulunduğu klasörü kontrol et: yalnızca adıyla verilen bir dosya, programın çalıştığı klasörde aranır.');
INSERT INTO errorMessage VALUES ('FileNotFoundError: [Errno 2] No such file or directory: ''''', 'f92526314ace5bfa',
    'Açmak istediğin dosya bulunamadı. Dosyanın adını ve bulunduğu klasörü kontrol et: yalnızca adıyla verilen bir dosya, programın çalıştığı klasörde aranır.');
INSERT INTO errorMessage VALUES ('RecursionError: maximum recursion depth exceeded', 'da21f49311f7ef20',
    'Fonksiyon kendini durmadan çağırıyor. Fonksiyona, kendini bir daha çağırmadan sonuç döndürdüğü bir durma koşulu ekle.');
INSERT INTO errorMessage VALUES ('RuntimeError: dictionary changed size during iteration', '9ac924504c236fc0',
    'Bir sözlük for ile dolaşılırken ona öğe eklenemez ve ondan öğe silinemez. Döngüyü sözlüğün bir kopyası üzerinde kur, örneğin for anahtar in list(sözlük) biçiminde.');
COMMIT;

-- Further errors a beginner's program meets, with the messages Python 3.11 gives.
BEGIN;
INSERT INTO errorMessage VALUES ('TypeError: bad operand type for unary -: ''1''', '2462ea6704c00de9',
    '''1'' türündeki bir değerin önüne eksi işareti konamaz. Değer bir metinse önce int() ya da float() ile sayıya çevir.');
INSERT INTO errorMessage VALUES ('TypeError: bad operand type for abs(): ''1''', '850621a3e4dc51b0',
    'abs() yalnızca sayılarla çalışır, ama ona ''1'' türünde bir değer verildi. Değeri önce int() ya da float() ile sayıya çevir.');
INSERT INTO errorMessage VALUES ('TypeError: int() argument must be a string, a bytes-like object or a real number, not ''1''', 'bbef2310a8dea54b',
    'int() yalnızca bir metni ya da bir sayıyı tam sayıya çevirebilir, ama ona ''1'' türünde bir değer verildi. Bir listenin öğelerini tek tek çevir; değer NoneType ise onu veren fonksiyon bir şey döndürmüyor olabilir.');
INSERT INTO errorMessage VALUES ('TypeError: float() argument must be a string or a real number, not ''1''', '2e72338c86388329',
    'float() yalnızca bir metni ya da bir sayıyı ondalıklı sayıya çevirebilir, ama ona ''1'' türünde bir değer verildi. Bir listenin öğelerini tek tek çevir.');
INSERT INTO errorMessage VALUES ('TypeError: sequence item #: expected str instance, ? found', 'd02a4c93f6f9ed7c',
    'join() yalnızca metinleri birleştirebilir, ama listenin # numaralı öğesi ? türünde. Öğeleri önce metne çevir, örneğin ", ".join(map(str, liste)) yaz.');
INSERT INTO errorMessage VALUES ('TypeError: can only join an iterable', 'c3cc7b20af899df3',
    'join() ile birleştirilecek değer bir liste, demet ya da metin olmalıdır. Tek bir değeri metne çevirmek için str() kullan.');
INSERT INTO errorMessage VALUES ('TypeError: argument of type ''1'' is not iterable', 'd1c61f78bb6ea435',
    'in ile ''1'' türündeki bir değerin içinde arama yapılamaz. in işlecini liste, metin, demet, küme ya da sözlük gibi değerlerle kullan; bir sayının rakamlarında aramak için sayıyı str() ile metne çevir.');
INSERT INTO errorMessage VALUES ('TypeError: ''in <string>'' requires string as left operand, not ?', 'c708fb1cca2b0d37',
    'Bir metnin içinde yalnızca yine bir metin aranabilir, ama aranan değer ? türünde. Aranan değeri str() ile metne çevir.');
INSERT INTO errorMessage VALUES ('TypeError: cannot unpack non-iterable ? object', 'feb452303f63ed48',
    '? türündeki tek bir değer birden çok değişkene dağıtılamaz. Eşittirin sağında değişken sayısı kadar değer (örneğin bir demet ya da liste) olmalıdır.');
INSERT INTO errorMessage VALUES ('TypeError: ''1'' object doesn''t support item deletion', 'b0564b442e7da9a9',
    '''1'' türündeki bir değerin öğeleri del ile silinemez. Metinler ve demetler değiştirilemez: istemediğin öğe olmadan yeni bir değer oluştur.');
INSERT INTO errorMessage VALUES ('TypeError: ? indices must be integers or slices, not <TYPE>', '5ab1d8b33bdbe66f',
    '? türündeki bir değerin öğelerine yalnızca tam sayı olan bir sıra numarasıyla ulaşılır, ama burada <TYPE> türünde bir değer kullanıldı. Sıra numarasını int() ile tam sayıya çevir.');
INSERT INTO errorMessage VALUES ('TypeError: unbound method ? needs an argument', '72e3c23d799d84da',
    '? bir değerin metodu: onu türün adıyla değil, değerin kendisiyle çağır, örneğin isim.upper() yaz.');
INSERT INTO errorMessage VALUES ('TypeError: ? argument # must be str, not ?', '40b932e1eb66a1f0',
    '? metoduna verilen # numaralı değer metin olmalıydı, ama ? türünde. Değeri str() ile metne çevir ya da tırnak içinde yaz.');
INSERT INTO errorMessage VALUES ('TypeError: write() argument must be str, not ?', 'bbda61bd29b5d4fb',
    'Dosyaya write() ile yalnızca metin yazılabilir, ama ? türünde bir değer verildi. Sayıyı yazmadan önce str() ile metne çevir.');
INSERT INTO errorMessage VALUES ('TypeError: not all arguments converted during string formatting', '8226695ab74eded1',
    '% işareti bir metinle kullanıldığında kalan hesaplamaz, metni biçimlendirir. input() ile alınan değerle kalan hesaplamak istiyorsan değeri önce int() ile sayıya çevir.');
INSERT INTO errorMessage VALUES ('TypeError: %d format: a real number is required, not ?', '269711ca54f82ab7',
    'Metindeki %d yerine bir sayı gelmeliydi, ama ? türünde bir değer verildi. Değeri int() ile sayıya çevir ya da %d yerine %s yaz.');
INSERT INTO errorMessage VALUES ('TypeError: exceptions must derive from BaseException', '7eb2304533fc214a',
    'raise ile yalnızca bir hata sınıfı yükseltilebilir, bir metin ya da sayı değil. Örneğin raise ValueError("açıklama") yaz.');
INSERT INTO errorMessage VALUES ('TypeError: ? takes exactly one argument (# given)', 'e9d4851c793039cb',
    '? tek bir değer alır, ama ona # değer verildi. Birden çok değeri tek bir liste olarak ver ya da her birini ayrı ayrı işle; listeye birkaç öğe eklemek için extend() kullan.');
INSERT INTO errorMessage VALUES ('TypeError: ? takes at most # arguments (# given)', '3360797da734ecc7',
    '? en çok # değer alır, ama ona (# değer) verildi. Fazla değerleri çıkar; sum() için toplanacak sayıları köşeli parantez içinde tek bir liste olarak ver, örneğin sum([1, 2, 3]) yaz.');
INSERT INTO errorMessage VALUES ('TypeError: ? expected at most # ?, got #', 'cd2a38fd83e4942b',
    '? en çok # değer alır, ama ona # değer verildi. Fazla değerleri çıkar: örneğin input() tek bir soru metni alır, birkaç parçayı + ile birleştir; range() en çok başlangıç, bitiş ve adım alır.');
INSERT INTO errorMessage VALUES ('TypeError: ? expected at least # ?, got #', '82adaf4edecf7d38',
    '? en az # değer ister, ama ona # değer verildi. Parantezin içine fonksiyonun beklediği değerleri yaz; örneğin range() için range(5) ya da range(1, 10) yazılır.');
INSERT INTO errorMessage VALUES ('TypeError: unsupported operand type(s) for ** or pow(): ''1'' and ''2''', '626fdc31b1101fdd',
    '''1'' türündeki bir değerin ''2'' türündeki bir değerle üssü alınamaz (**). input() ile alınan değeri önce int() ya da float() ile sayıya çevir.');
INSERT INTO errorMessage VALUES ('TypeError: type ? doesn''t define __round__ method', '7d828d693d724097',
    'round() yalnızca sayıları yuvarlar, ama ona ? türünde bir değer verildi. Değeri önce float() ile sayıya çevir.');
INSERT INTO errorMessage VALUES ('TypeError: ord() expected a character, but string of length # found', 'd91265156c09db0d',
    'ord() tek bir karakterin kodunu verir, ama ona # karakterlik bir metin verildi. Metnin karakterlerini for ile tek tek dolaş.');
INSERT INTO errorMessage VALUES ('TypeError: expected str, bytes or os.PathLike object, not ?', 'ae2dbbde58be52e2',
    'Dosya adı bir metin olmalıdır, ama ? türünde bir değer verildi. Dosyanın adını tırnak içinde yaz, örneğin open("notlar.txt").');
INSERT INTO errorMessage VALUES ('TypeError: ''1'' is an invalid keyword argument for ?', '803eac6a0c990323',
    '? fonksiyonunun ''1'' adında bir parametresi yok. Parametrenin adını kontrol et: örneğin print() için end ve sep yazılır.');
INSERT INTO errorMessage VALUES ('ValueError: ? arg is an empty sequence', '5b81836b5d3cd6dd',
    '? boş bir listeden en büyük ya da en küçük değeri bulamaz. Kullanmadan önce listenin boş olmadığını if liste: ile kontrol et.');
INSERT INTO errorMessage VALUES ('ValueError: substring not found', '048db31a96831bd7',
    'Aranan metin bu metnin içinde yok, bu yüzden index() yeri bulamadı. Önce if parça in metin: ile kontrol et ya da bulamayınca -1 veren find() kullan.');
INSERT INTO errorMessage VALUES ('ValueError: I/O operation on closed file.', '6b7c621822150f7c',
    'Dosya kapatıldıktan sonra okunamaz ve yazılamaz. Okuma ve yazmayı close() satırından önce yap; with open(...) as dosya: kullanıyorsan bu işleri bloğun içinde yap.');
INSERT INTO errorMessage VALUES ('ValueError: month must be in 1..12', '658fc72885d81d52',
    'Ay 1 ile 12 arasında bir sayı olmalıdır. Tarihi date(yıl, ay, gün) sırasıyla yazdığından emin ol.');
INSERT INTO errorMessage VALUES ('ValueError: day is out of range for month', 'd2927bcd46cb8617',
    'Bu ayda o gün yok; örneğin şubat en çok 29 gün çeker. Tarihi date(yıl, ay, gün) sırasıyla yazdığından emin ol.');
INSERT INTO errorMessage VALUES ('ValueError: time data ''1'' does not match format ''2''', 'f93f7d3f11aa6b68',
    '''1'' tarihi ''2'' biçimine uymuyor. Tarih metnini biçimde yazdığın sırayla ve aynı ayraçlarla gir, örneğin "%d.%m.%Y" için 15.03.2025 yaz.');
INSERT INTO errorMessage VALUES ('ValueError: sleep length must be non-negative', 'bc78c88c2e0bf630',
    'time.sleep() eksi bir süre bekleyemez. Bekleme süresini saniye olarak sıfır ya da daha büyük bir sayıyla ver.');
INSERT INTO errorMessage VALUES ('ValueError: Sample larger than population or is negative', '3f8e3459566610fc',
    'random.sample() listede olandan çok öğe seçemez. Seçilecek öğe sayısını listenin uzunluğundan küçük ya da ona eşit tut.');
INSERT INTO errorMessage VALUES ('ValueError: empty range for randrange()', 'a94d54491d485300',
    'Rastgele sayı için verdiğin aralık boş: randrange() için bitiş sayısı başlangıçtan büyük olmalıdır. Örneğin random.randrange(1, 10) yaz.');
INSERT INTO errorMessage VALUES ('IndexError: Cannot choose from an empty sequence', '4532d45063c5de41',
    'random.choice() boş bir listeden seçim yapamaz. Seçmeden önce listenin boş olmadığını kontrol et.');
INSERT INTO errorMessage VALUES ('ValueError: invalid mode: ''1''', '88793fc979ade2c0',
    '''1'' geçerli bir dosya açma kipi değil. Okumak için "r", baştan yazmak için "w", sonuna eklemek için "a" kullan.');
INSERT INTO errorMessage VALUES ('ValueError: range() arg # must not be zero', '56e71365eff7935c',
    'range() fonksiyonunun adımı sıfır olamaz, yoksa sayılar hiç ilerlemez. Adım olarak örneğin 1 ya da geriye saymak için -1 yaz.');
INSERT INTO errorMessage VALUES ('ValueError: factorial() not defined for negative values', '6ec4af795222ebdf',
    'Eksi bir sayının faktöriyeli yoktur. math.factorial() fonksiyonuna sıfır ya da pozitif bir tam sayı ver.');
INSERT INTO errorMessage VALUES ('IndexError: Replacement index # out of range for positional args tuple', '605ea3ea80fe8cdc',
    'Metindeki {} yerlerinin sayısı format() içine verilen değerlerden fazla. Her {} için format() içine bir değer yaz.');
INSERT INTO errorMessage VALUES ('ValueError: Unknown format code ''1'' for object of type ''2''', '6f044837e5fdcfc8',
    '''1'' biçim kodu ''2'' türündeki bir değerle kullanılamaz. Biçim kodunu değerin türüne uygun seç: tam sayılar için d, ondalıklı sayılar için .2f, metinler için s.');
INSERT INTO errorMessage VALUES ('ValueError: empty separator', '24d5a85010257e26',
    'split() boş bir ayraçla bölemez. Kelimelere bölmek için ayraçsız split(), harflere bölmek için list(metin) yaz.');
INSERT INTO errorMessage VALUES ('IndexError: ? assignment index out of range', '880361f88fb4a16d',
    'Listede bu sıra numarasında bir öğe yok, bu yüzden ona değer verilemez. Listeye yeni öğe eklemek için append() kullan.');
INSERT INTO errorMessage VALUES ('IndexError: range object index out of range', '450a2e05a01f8ba3',
    'range() ile oluşan sayı dizisinde bu sıra numarasında bir sayı yok. Sıra numarası 0 ile uzunluğun bir eksiği arasında olmalıdır.');
INSERT INTO errorMessage VALUES ('AttributeError: type object ''1'' has no attribute ''2''. Did you mean: ''3''?', '7f8ed62620c8b041',
    '''1'' sınıfında bu ad yok: ''2''. Bunu mu demek istedin: ''3''?');
INSERT INTO errorMessage VALUES ('AttributeError: type object ''1'' has no attribute ''2''', '13d16727a1598ba0',
    '''1'' sınıfının ''2'' adında bir özelliği yok. Özellik __init__ içinde self.ad biçiminde veriliyorsa onu sınıfın adıyla değil, sınıftan oluşturduğun nesneyle kullan.');
INSERT INTO errorMessage VALUES ('OverflowError: (#, ''Numerical result out of range'')', '3c8439e238d25f93',
    'Sonuç bilgisayarın gösterebileceği en büyük ondalıklı sayıdan da büyük. Daha küçük sayılarla hesapla ya da ondalıklı sayı yerine tam sayı kullan.');
INSERT INTO errorMessage VALUES ('OverflowError: math range error', '5eedda6b26cd968a',
    'Bu matematik işleminin sonucu çok büyük, bilgisayar onu gösteremiyor. Fonksiyona daha küçük bir değer ver.');
INSERT INTO errorMessage VALUES ('OverflowError: int too large to convert to float', 'c0c1b42977c77016',
    'Bu tam sayı ondalıklı sayıya çevrilemeyecek kadar büyük. Hesabı tam sayılarla sürdür ya da daha küçük sayılar kullan.');
INSERT INTO errorMessage VALUES ('ZeroDivisionError: 0.0 cannot be raised to a negative power', '218204f0e1b4ab36',
    'Sıfırın eksi bir kuvveti alınamaz, çünkü bu sıfıra bölmek demektir. Üs almadan önce tabanın sıfır olmadığını kontrol et.');
INSERT INTO errorMessage VALUES ('IsADirectoryError: [Errno #] Is a directory: ?', 'cf2fbf7426df8f91',
    '? bir dosya değil, bir klasör; klasör open() ile açılamaz. Klasörün içindeki dosyanın adını da yaz.');
INSERT INTO errorMessage VALUES ('FileExistsError: [Errno #] File exists: ?', 'e8402902b08b6783',
    '? adında bir dosya ya da klasör zaten var. Başka bir ad seç ya da os.makedirs(yol, exist_ok=True) kullan.');
INSERT INTO errorMessage VALUES ('UnicodeDecodeError: ''1'' codec can''t decode byte ? in position #: invalid start byte', '0e06778c06712ba2',
    'Dosya ''1'' kodlamasıyla okunamadı: dosya metin dosyası değil ya da başka bir kodlamayla kaydedilmiş. Dosyayı metin olarak UTF-8 kodlamasıyla kaydet ya da open() içinde doğru encoding değerini yaz.');
INSERT INTO errorMessage VALUES ('io.UnsupportedOperation: not readable', '383cece908cc649c',
    'Dosya yazmak için açıldı, okunamaz. Okumak için dosyayı "r" kipiyle yeniden aç.');
INSERT INTO errorMessage VALUES ('io.UnsupportedOperation: not writable', '0d531c94344c9525',
    'Dosya okumak için açıldı, yazılamaz. Yazmak için dosyayı "w" ya da "a" kipiyle aç.');
INSERT INTO errorMessage VALUES ('StopIteration', 'eff9e02d20556722',
    'next() ile alınacak başka öğe kalmadı. Öğeleri for döngüsüyle dolaş ya da next(yineleyici, varsayılan) biçiminde bir varsayılan değer ver.');
INSERT INTO errorMessage VALUES ('EOFError: EOF when reading a line', 'aac5d57ff19de64a',
    'input() bir satır beklerken girdi bitti. Program çalışırken cevabı klavyeden yazıp Enter tuşuna bas.');
INSERT INTO errorMessage VALUES ('NotImplementedError', '690828c56588cbc0',
    'Bu fonksiyon ya da metot henüz yazılmamış: içinde yalnızca raise NotImplementedError var. Gövdesini yaz ya da alt sınıfta yeniden tanımla.');
INSERT INTO errorMessage VALUES ('RuntimeError: Set changed size during iteration', '1148a650658ada96',
    'Bir küme for ile dolaşılırken ona öğe eklenemez ve ondan öğe silinemez. Döngüyü kümenin bir kopyası üzerinde kur, örneğin for x in list(küme) biçiminde.');
INSERT INTO errorMessage VALUES ('AssertionError: ?', 'a583aa21ccd96df0',
    'assert satırındaki koşul sağlanmadı, programın açıklaması: ?. Koşulun neden yanlış olduğunu kontrol et.');
INSERT INTO errorMessage VALUES ('NameError: cannot access free variable ''1'' where it is not associated with a value in enclosing scope', '43671d075631e4fb',
    '''1'' değişkeni dıştaki fonksiyonda değer almadan önce içteki fonksiyonda kullanılmış. Değişkene değerini içteki fonksiyonu çağırmadan önce ver.');
INSERT INTO errorMessage VALUES ('AssertionError', '5fc4629a85df45b0',
    'assert satırındaki koşul sağlanmadı. assert, koşul yanlışsa programı durdurur; koşulda kullanılan değişkenlerin o anki değerlerini print() ile yazdırıp neden yanlış olduğuna bak.');
INSERT INTO errorMessage VALUES ('ValueError: chr() arg not in range(0x110000)', '62b66fe8ee986842',
    'chr() yalnızca 0 ile 1114111 arasındaki bir sayıyı karaktere çevirebilir; verdiğin sayı bu aralığın dışında. Sayının eksi olmadığını ve nasıl hesaplandığını kontrol et.');
INSERT INTO errorMessage VALUES ('ValueError: int() base must be >= 2 and <= 36, or 0', 'c0daf2f0a1aa6245',
    'int() fonksiyonuna verilen taban geçersiz: taban 2 ile 36 arasında (ya da 0) olmalı. Metni 10 tabanında çevirmek için yalnızca int(metin) yaz; ikinci değer sayının kendisi değil, tabanıdır.');
INSERT INTO errorMessage VALUES ('TypeError: int() can''t convert non-string with explicit base', 'ad215dfdb9ae8d3b',
    'int() fonksiyonuna bir taban verildiğinde çevrilecek değer bir metin olmalı, sayı olamaz. Sayı zaten sayıysa int() gerekmez; bir metni 2 tabanında okumak için int("101", 2) gibi yaz.');
INSERT INTO errorMessage VALUES ('TypeError: must be real number, not ?', '68558d12babe35ed',
    'Bu matematik fonksiyonu bir sayı bekliyor, ama ona ? türünde bir değer verildi. input() ile alınan değeri önce int() ya da float() ile sayıya çevir.');
INSERT INTO errorMessage VALUES ('TypeError: ? must be None or a string, not ?', '754c769e460bf4a0',
    'print() fonksiyonunun ? parametresi yalnızca bir metin alabilir, ama ona ? türünde bir değer verildi. Değeri tırnak içinde yaz ya da str() ile metne çevir.');
INSERT INTO errorMessage VALUES ('ValueError: tuple.index(x): x not in tuple', '99899d55e5520167',
    'Aranan değer demetin içinde yok. index() çağırmadan önce değerin demette olup olmadığını in ile kontrol et.');
INSERT INTO errorMessage VALUES ('ZeroDivisionError: float modulo', '5a27fff6376a7ad6',
    'Sıfıra göre kalan bulunamaz: % işleminde bölen 0.0 olamaz. İşlemden önce bölenin sıfır olmadığını if ile kontrol et.');
INSERT INTO errorMessage VALUES ('ZeroDivisionError: float divmod()', 'ff646bf9420a5c68',
    'divmod() sıfıra bölemez: ikinci değer 0.0 olamaz. Çağırmadan önce bölenin sıfır olmadığını if ile kontrol et.');
INSERT INTO errorMessage VALUES ('TypeError: ord() expected string of length 1, but ? found', 'cc0c99b5fb86d9cf',
    'ord() tek karakterlik bir metin bekler, ama ona ? türünde bir değer verildi. Bir sayıyı karaktere çevirmek istiyorsan chr() kullan.');
INSERT INTO errorMessage VALUES ('ValueError: non-integer arg # for randrange()', '161aaa3171b7c78f',
    'randint() ve randrange() yalnızca tam sayılarla çalışır, ama onlara ondalıklı bir sayı verildi. Sınırları int() ile tam sayıya çevir; ondalıklı rastgele bir sayı için random.uniform() kullan.');
INSERT INTO errorMessage VALUES ('TypeError: sum() can''t sum strings [use ''''.join(seq) instead]', 'a94cb0e24151997b',
    'sum() metinleri toplayamaz, yalnızca sayıları toplar. Metinleri birleştirmek için "".join(liste) yaz.');
INSERT INTO errorMessage VALUES ('ValueError: Invalid format specifier ''1'' for object of type ''2''', '15e124e6d436960c',
    '''2'' türündeki bir değer süslü parantezdeki ''1'' biçimiyle yazılamaz: iki noktadan sonraki biçim hatalı. Ondalıklı bir sayıyı noktadan sonra iki basamakla yazmak için {sayi:.2f} biçimini kullan.');
INSERT INTO errorMessage VALUES ('ValueError: Precision not allowed in integer format specifier', '6240a431da09a286',
    'Bir tam sayının noktadan sonraki basamakları olmadığı için süslü parantezde ona basamak sayısı verilemez. Sayıyı olduğu gibi yazmak için {adet}, ondalıklı yazmak için {adet:.2f} kullan.');
COMMIT;
