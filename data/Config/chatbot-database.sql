-- The chat-bot's dialogue database: the dialogue scripts with their keywords,
-- the fall-back responder's question patterns, answers and reflections, and
-- the panel's fixed texts. The build turns this file into
-- Config/chatbot-database.db with sqlite3; the program only reads it.
--
-- Dialogue scripts (Dialogs.Dialog): every line ends in a line feed and is
-- made of the depth ("." for the opening line, one more per step), the robot
-- text, ";" and the options separated by " | ". Every option is answered by
-- exactly one line one level deeper, right below the line that offers it, in
-- option order. Option texts are lower case and hold no capital I or İ.
-- Keywords (Dialogs.DialogKeyword) are lower-case words separated by single
-- blanks; a learner's word finds a dialogue when its stem begins a keyword,
-- so the keywords list the word forms whose stems a learner's words give,
-- the stemmer's own forms of some English words included ("append" gives
-- "appendi"), and the forms a capital I gives ("IndexError", "ındexerror").
-- Help links (<a href="...">) name topics of the help menu.

PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;

CREATE TABLE Dialogs (
    Id INTEGER PRIMARY KEY,
    Dialog TEXT NOT NULL,
    DialogKeyword TEXT NOT NULL
);

CREATE TABLE Questions (
    Id INTEGER PRIMARY KEY,
    Question TEXT NOT NULL
);

CREATE TABLE Answers (
    Id INTEGER PRIMARY KEY,
    QuestionId INTEGER NOT NULL REFERENCES Questions (Id),
    Answer TEXT NOT NULL
);

CREATE TABLE Reflections (
    ReflectionKey TEXT NOT NULL PRIMARY KEY,
    ReflectionValue TEXT NOT NULL
);

-- Words that name a kind of thing rather than one lesson ("fonksiyonu",
-- "metodu", "listenin"): where the words of a sentence find no dialogue in
-- common, these give way to the other words ("upper fonksiyonu" is the
-- upper lesson). Matched like keywords.
CREATE TABLE GeneralWords (
    Word TEXT NOT NULL PRIMARY KEY
);

CREATE TABLE StaticMessages (
    MessageName TEXT NOT NULL PRIMARY KEY,
    MessageValue TEXT NOT NULL
);

INSERT INTO GeneralWords (Word) VALUES
('fonksiyon'),
('fonksiyonu'),
('fonksiyonlar'),
('fonksiyonun'),
('fonksiyonunu'),
('metot'),
('metotlar'),
('metotları'),
('metodu'),
('metodunu'),
('komut'),
('komutu'),
('komutunu'),
('liste'),
('listeler'),
('listenin'),
('listeyi'),
('listeye'),
('listede'),
('metin'),
('metinler'),
('metnin'),
('metni'),
('metne'),
('değer'),
('değeri'),
('değerler'),
('sayı'),
('sayıyı'),
('sayıya'),
('sayılar'),
('satır'),
('satırı'),
('satıra'),
('yazı'),
('yazıyı'),
('örnek'),
('örneği'),
('örnekler'),
('örnekleri'),
('ornek'),
('ornegi'),
('kullanım'),
('kullanımı'),
('kullanmak'),
('kullanılır'),
('yazmak'),
('yazma'),
('yazmayı'),
('yazılır'),
('yazdırmak'),
('yazdırma'),
('yazdırmayı'),
('tanımlama'),
('tanımlamak'),
('tanımlanır');

INSERT INTO StaticMessages (MessageName, MessageValue) VALUES
('startMessage', 'Nasıl yardımcı olabilirim?'),
('dialogEndMessage', 'Umarım işine yaradı. Aklına takılan başka bir şey olursa yazman yeterli, buradayım.');

-- ------------------------------------------------------------ dialogues
-- The order of the Ids matters where one word's stem begins keywords of
-- several dialogues: the smallest Id wins. Very short stems ("iyi" and
-- "kimsin" give "i" and "k") find the greeting first; "int" comes before
-- "print", whose keywords hold it as a substring.

INSERT INTO Dialogs (Id, Dialog, DialogKeyword) VALUES
(1, '.Merhaba! Ben KiVra Kod Editörü''nün sohbet robotuyum. Python öğrenirken takıldığın yerlerde sana yardım ederim: bir konunun adını ya da aldığın hatanın adını yazman yeterli. Nereden başlayalım?;konu listesi | hatanın anlamı | soldaki menü
..Şu konularda sohbet edebiliriz: print, input, değişkenler, veri tipleri, if, döngüler, range, listeler, sözlükler, demetler, kümeler, metinler, fonksiyonlar, modüller, dosyalar, turtle ve hata mesajları. Birinin adını yazman yeterli.;
..Programını çalıştırdığında hata alırsan, hata mesajının en alt satırındaki adı (örneğin <b>NameError</b>) bana yaz. Ne anlama geldiğini ve nasıl düzelteceğini anlatırım.;
..Soldaki menüde konular ve editöre sürükleyebileceğin hazır kod parçaları var. <a href="Temel Kavramlar">Temel Kavramlar</a> ile başlamak iyi bir fikir.;
', 'kivra kimsin robot robotu iyi insan'),

(2, '.Hata mesajı korkutucu görünebilir ama aslında sana yol gösterir. Python hatayı en alttaki satırda yazar: önce hatanın adı, sonra kısa bir açıklama gelir. Hemen üstünde de hatanın olduğu dosya ve satır numarası yazar. Hangisini konuşalım?;hatanın yeri | hata türleri | hatayı kendim bulmak
..<i>File "deneme.py", line 3</i> gibi bir satır, sorunun 3. satırda ya da hemen öncesinde olduğunu söyler. Editörde o satıra bak. Bazen asıl eksik, bir önceki satırdaki kapanmamış bir parantez ya da tırnaktır.;
..Hatanın adı sorunun türünü söyler: <b>SyntaxError</b> yazım kuralı, <b>NameError</b> tanımsız bir ad, <b>TypeError</b> uyuşmayan türler, <b>IndexError</b> listede olmayan bir sıra numarası demektir. Bana hatanın adını yazarsan ayrıntısını anlatırım.;
..Kendi başına bulmak için şu yolu izle: 1) En alttaki satırı oku. 2) Belirtilen satıra git. 3) Değişkenlerin o anki değerlerini <b>print()</b> ile ekrana yazdır. 4) Kodu küçük parçalar hâlinde dene. Her hata yeni bir şey öğretir!;
', 'hata hatalar hatası hatayı hatam traceback mesajı mesajını kırmızı alttaki örneği örnekler ornegi ornekler'),

(3, '.Python''da her değerin bir <b>tipi</b> vardır. En sık kullanılanlar: <b>int</b> (tam sayı), <b>float</b> (ondalıklı sayı), <b>str</b> (metin) ve <b>bool</b> (True ya da False). Bir değerin tipini <b>type()</b> söyler:<pre>print(type(5))      # tipi int<br>print(type(2.5))    # tipi float<br>print(type("ali"))  # tipi str</pre>Hangisini açayım?;tam sayılar | ondalıklı sayılar | bool değerleri
..<b>int</b>, 7, -3 ya da 1000 gibi virgülsüz sayılardır. Toplanır, çıkarılır, çarpılır. İki tam sayıyı <b>//</b> ile bölersen sonuç yine tam sayı olur:<pre>print(7 // 2)   # 3</pre>;
..<b>float</b>, 3.14 gibi noktalı sayılardır. Dikkat: Python''da ondalık ayırıcı virgül değil <b>nokta</b>dır. Normal bölme <b>/</b> her zaman float verir:<pre>print(7 / 2)   # 3.5</pre>;
..<b>bool</b> yalnızca iki değer alır: <b>True</b> ve <b>False</b>. Karşılaştırmaların sonucu bool olur ve if ile birlikte çok işe yarar:<pre>print(5 > 3)   # True</pre>Ayrıntılar <a href="Değişkenler ve Tipler">Değişkenler ve Tipler</a> konusunda.;
', 'tip tipler tipi tipleri türler type integer float bool ondalık türü türleri örneği örnekler ornegi ornekler'),

(4, '.<b>print()</b>, ekrana bir şey yazdırmanın yoludur. Parantezin içine yazdığını Python ekranda gösterir:<pre>print("Merhaba dünya")</pre>Neyi merak ediyorsun?;virgülle ayrılan değerler | araya başka işaret | aynı satırda kalmak | yaygın yazım hataları
..Virgülle ayırarak istediğin kadar değeri tek seferde yazdırabilirsin. Python aralarına birer boşluk koyar:<pre>ad = "Ece"<br>yas = 12<br>print("Adım", ad, "yaşım", yas)</pre>Çıktı: <i>Adım Ece yaşım 12</i>;
..<b>sep</b>, değerlerin arasına boşluk yerine ne konacağını söyler:<pre>print(1, 2, 3, sep="-")   # 1-2-3</pre>;
..<b>end</b>, satırın sonuna ne konacağını söyler. Normalde alt satıra geçilir, end ile aynı satırda kalabilirsin:<pre>print("Aynı", end=" ")<br>print("satırda")</pre>;
..En sık görülen üç hata: parantezi unutmak (<b>print "selam"</b>), tırnağı kapatmamak (<b>print("selam)</b>) ve büyük harfle başlamak (<b>Print("selam")</b>). Python büyük ve küçük harfi ayırır. Daha fazlası <a href="Temel Kavramlar">Temel Kavramlar</a> konusunda.;
', 'print yazdırma yazdır yazdırmak ekrana ekran çıktı çıktısı örneği örnekler ornegi ornekler'),

(5, '.Python''da <b>girinti</b>, yani satır başındaki boşluklar, kodun hangi bloğa ait olduğunu gösterir. if, for, while ya da def satırı iki nokta üst üste ile biter ve altındaki satırlar içeri kaydırılır:<pre>yas = 18<br>if yas > 17:<br>    print("Ehliyet alabilirsin")</pre>Ne öğrenmek istersin?;boşluk sayısı | indentationerror çözümü
..Genelde <b>4 boşluk</b> kullanılır. Aynı bloktaki bütün satırlar aynı miktarda içeride olmalıdır. Aynı dosyada sekme (Tab) ile boşluğu karıştırmamaya çalış.;
..<b>IndentationError</b>, girintilerin uyuşmadığını söyler. Şunlara bak: iki nokta üst üsteden sonraki satır içeride mi? Aynı bloktaki satırlar aynı hizada mı? Gereksiz yere içeri kaymış bir satır var mı?;
', 'girinti girintiler girintisi indentationerror ındentationerror hatası boşluk başındaki boşluklar örneği örnekler ornegi ornekler'),

(6, '.<b>input()</b>, kullanıcıdan klavyeyle bilgi almanı sağlar. Parantezin içine yazdığın metin soru olarak görünür:<pre>ad = input("Adın ne? ")<br>print("Merhaba", ad)</pre>Hangi konuda yardım edeyim?;girilen sayıyla hesap | input hep metin verir
..input her zaman metin (str) verir. Sayıyla işlem yapacaksan önce <b>int()</b> ya da <b>float()</b> ile çevir:<pre>yas = int(input("Yaşın kaç? "))<br>print("Gelecek yıl", yas + 1, "yaşında olacaksın")</pre>;
..Klavyeden gelen her şey yazıdır: <b>"12"</b> ile <b>12</b> aynı şey değildir. <b>"12" + "3"</b> sonucu <b>"123"</b> olur. Bu yüzden sayılar için dönüştürme gerekir. <a href="Temel Kavramlar">Temel Kavramlar</a> konusuna da bakabilirsin.;
', 'input girdi klavye kullanıcıdan sorsun sorması istesin örneği örnekler ornegi ornekler'),

(7, '.<b>Yorum satırları</b>, Python''un çalıştırmadığı notlardır. <b>#</b> işaretinden sonra yazdığın her şey yorumdur:<pre># Bu satır çalışmaz<br>print("Bu çalışır")  # satır sonunda da olur</pre>Yorumu ne zaman yazmalı?;yorum yazma alışkanlığı | satırı devre dışı bırakmak
..Kodun <b>neden</b> öyle yazıldığını anlatan kısa yorumlar iyidir. Her satıra yorum yazmak gerekmez, değişkenlere anlamlı adlar vermek de kodu okunur kılar.;
..Denemek istediğin bir satırı silmeden devre dışı bırakmak için başına # koy. Editörde satırları seçip yorum kısayolunu da kullanabilirsin.;
', 'yorum yorumlar yorumu comment diyez örneği örnekler ornegi ornekler'),

(8, '.<b>Değişken</b>, bir değeri saklamak için verdiğin isimdir. Eşittir işaretiyle değer atanır:<pre>isim = "Deniz"<br>puan = 90<br>print(isim, puan)</pre>Neyi öğrenmek istersin?;değişken kuralları | değeri değiştirmek | çoklu atama
..Değişken adları harfle ya da alt çizgiyle başlar, boşluk içermez ve <b>if</b>, <b>for</b> gibi Python sözcükleri olamaz. <b>puan</b> ile <b>Puan</b> iki ayrı değişkendir. <b>ogrenci_sayisi</b> gibi açık adlar seç.;
..Bir değişkene yeni değer atarsan eskisi unutulur. Değişkenin kendi değerini de kullanabilirsin:<pre>puan = 90<br>puan = puan + 5<br>print(puan)   # 95</pre>;
..Tek satırda birkaç değişkene değer verebilirsin, hatta iki değişkenin değerini takas edebilirsin:<pre>x, y = 3, 7<br>x, y = y, x<br>print(x, y)   # 7 3</pre>Daha fazlası <a href="Değişkenler ve Tipler">Değişkenler ve Tipler</a> konusunda.;
', 'değişken değişkenler değişkeni değişkene atama atamak kuralları örneği örnekler ornegi ornekler'),

(9, '.Bir <b>dosyayı okumak</b> için <b>open()</b> ile açar, işin bitince kapatırsın. En güvenli yol <b>with</b> kullanmaktır, dosyayı kendisi kapatır:<pre>with open("notlar.txt", encoding="utf-8") as dosya:<br>    icerik = dosya.read()<br>print(icerik)</pre>Ne yapmak istiyorsun?;satırları dolaşmak | dosya bulunamadı
..Dosyayı bir for döngüsüyle satır satır dolaşabilirsin. <b>strip()</b> satır sonundaki alt satır işaretini siler:<pre>with open("notlar.txt", encoding="utf-8") as dosya:<br>    for satir in dosya:<br>        print(satir.strip())</pre>;
..<b>FileNotFoundError</b>, dosyanın verdiğin yerde olmadığını söyler. Dosya adını ve uzantısını kontrol et, dosyayı programınla aynı klasöre koy ya da tam yolunu yaz. Ayrıntılar <a href="Dosyalar">Dosyalar</a> konusunda.;
', 'dosya dosyalar dosyayı dosyadan open okuma okumak filenotfounderror oku okunur readline readlines örneği örnekler ornegi ornekler'),

(10, '.Bir <b>dosyaya yazmak</b> için onu <b>"w"</b> ya da <b>"a"</b> kipinde açarsın:<pre>with open("liste.txt", "w", encoding="utf-8") as dosya:<br>    dosya.write("Birinci satır\n")</pre>Hangi kipi anlatayım?;w kipi | a kipi
..<b>"w"</b> dosyayı sıfırdan yazar: dosya varsa içindekiler silinir, yoksa yeni dosya oluşur. <b>write()</b> alt satıra kendisi geçmez, satır sonuna <b>\n</b> eklemeyi unutma.;
..<b>"a"</b> (append) eski içeriğe dokunmadan dosyanın sonuna ekler. Günlük ya da skor tablosu tutmak için idealdir. <a href="Dosyalar">Dosyalar</a> konusunda daha çok örnek var.;
', 'dosya dosyaya write kaydetme kaydetmek kaydet ekleme eklemek örneği örnekler ornegi ornekler'),

(11, '.<b>Tür dönüşümü</b>, bir değeri başka bir tipe çevirmektir. <b>int()</b>, <b>float()</b> ve <b>str()</b> bu işi yapar:<pre>metin = "42"<br>sayi = int(metin)<br>print(sayi + 8)   # 50</pre>Nerede takıldın?;metni sayıya çevirmek | sayıyı metne çevirmek
..<b>int("42")</b> çalışır ama <b>int("kırk")</b> ya da <b>int("4.5")</b> ValueError verir. Ondalıklı bir metin için <b>float("4.5")</b> kullan.;
..Sayıyı bir metinle <b>+</b> ile birleştirmek TypeError verir. Önce <b>str()</b> ile çevir:<pre>yas = 12<br>print("Yaşım " + str(yas))</pre>Daha fazlası <a href="Değişkenler ve Tipler">Değişkenler ve Tipler</a> konusunda.;
', 'tür dönüşüm dönüşümü dönüştürme dönüştürmek çevirme çevirmek tipe tipine türe türüne örneği örnekler ornegi ornekler'),

(12, '.Python hesap makinesi gibi çalışır. <b>+</b> toplama, <b>-</b> çıkarma, <b>*</b> çarpma, <b>/</b> bölme, <b>**</b> üs alma yapar:<pre>print(2 + 3 * 4)   # 14<br>print(2 ** 3)      # 8</pre>Hangisini açıklayayım?;kalan bulma | işlem önceliği
..<b>//</b> bölümün tam kısmını, <b>%</b> kalanı verir. Bir sayının çift olup olmadığını kalanla anlarsın:<pre>print(17 // 5)   # 3<br>print(17 % 5)    # 2<br>print(8 % 2 == 0) # True</pre>;
..Önce parantez, sonra üs, sonra çarpma ve bölme, en son toplama ve çıkarma yapılır. Emin değilsen parantez kullan:<pre>print((2 + 3) * 4)   # 20</pre>Daha fazlası <a href="Temel Kavramlar">Temel Kavramlar</a> konusunda.;
', 'aritmetik operatör operatörler toplama çıkarma çarpma bölme bölüm mod üs kalan kalanı kalanını değişkeni değişkenleri çarpmak bölmek toplamak çıkarmak üzeri üssü kuvvet karesi hesap hesaplama örneği örnekler ornegi ornekler'),

(13, '.<b>Karşılaştırma</b> işaretleri iki değeri karşılaştırır ve True ya da False verir: <b>==</b> eşit, <b>!=</b> eşit değil, <b>></b> büyük, <b>>=</b> büyük ya da eşit. Bunları <b>and</b>, <b>or</b>, <b>not</b> ile birleştirebilirsin. Ne öğrenmek istersin?;eşittir işaretleri | mantıksal bağlaçlar
..Tek eşittir <b>=</b> değer atar, çift eşittir <b>==</b> karşılaştırır. <b>if x = 5:</b> yazmak SyntaxError verir, doğrusu <b>if x == 5:</b> olur.;
..<b>and</b> iki koşulun da doğru olmasını, <b>or</b> en az birinin doğru olmasını ister. <b>not</b> sonucu tersine çevirir:<pre>yas = 15<br>print(yas > 12 and yas > 19)   # False<br>print(yas > 12 or yas > 19)    # True</pre>Daha fazlası <a href="Koşullar">Koşullar</a> konusunda.;
', 'karşılaştırma karşılaştırmak operatör operatörleri mantıksal eşittir büyüktür küçüktür boolean and or eşit eşitlik eşitse karşılaştır örneği örnekler ornegi ornekler'),

(14, '.<b>if</b>, bir koşul doğruysa bir kod bloğunu çalıştırır. <b>elif</b> başka bir koşulu dener, <b>else</b> hiçbiri tutmazsa çalışır:<pre>puan = 75<br>if puan >= 85:<br>    print("Pekiyi")<br>elif puan >= 50:<br>    print("Geçti")<br>else:<br>    print("Kaldı")</pre>Hangisini açayım?;elif sayısı | içiçe koşullar | koşulda sık hatalar
..İstediğin kadar <b>elif</b> yazabilirsin. Python yukarıdan aşağı bakar ve doğru olan <b>ilk</b> koşulun bloğunu çalıştırır, gerisine bakmaz. <b>else</b> en sonda ve en fazla bir tane olur.;
..Bir if bloğunun içine başka bir if yazabilirsin, yeter ki girintiyi bir kat daha artır:<pre>yas = 19<br>ehliyet = True<br>if yas >= 18:<br>    if ehliyet:<br>        print("Araba kullanabilirsin")</pre>;
..Sık hatalar: koşul satırının sonuna iki nokta üst üste koymamak, <b>==</b> yerine <b>=</b> yazmak ve bloğu içeri kaydırmamak. <a href="Koşullar">Koşullar</a> konusunda bol örnek var.;
', 'koşul koşullar koşullu koşulu if elif else karar eğer şart şartlı büyükse küçükse eşitse değilse doğruysa örneği örnekler ornegi ornekler'),

(15, '.<b>Döngüler</b> bir işi tekrar tekrar yapmanı sağlar. Python''da iki döngü vardır: <b>for</b>, bir topluluğun elemanlarını sırayla dolaşır, <b>while</b> ise bir koşul doğru olduğu sürece döner. Hangisini anlatayım?;sayısı belli tekrarlar | koşula bağlı tekrarlar | döngü seçimi
..<b>for</b> döngüsü sayısı belli tekrarlar için idealdir:<pre>for i in range(3):<br>    print("Tekrar", i)</pre>Bana <b>for</b> yazarsan daha fazlasını anlatırım.;
..<b>while</b> döngüsü, koşul False olana kadar döner:<pre>sayac = 3<br>while sayac > 0:<br>    print(sayac)<br>    sayac = sayac - 1</pre>Bana <b>while</b> yazarsan daha fazlasını anlatırım.;
..Kaç kez döneceğini biliyorsan ya da bir listeyi dolaşıyorsan <b>for</b>, ne zaman duracağın bir koşula bağlıysa <b>while</b> kullan. <a href="Döngüler">Döngüler</a> konusuna da göz at.;
', 'döngü döngüler döngüyü döngüde döngüdeki loop tekrar tekrarlama örneği örnekler ornegi ornekler'),

(16, '.<b>for</b> döngüsü bir listenin, metnin ya da range''in elemanlarını sırayla tek tek alır:<pre>meyveler = ["elma", "armut", "kiraz"]<br>for meyve in meyveler:<br>    print(meyve)</pre>Ne öğrenmek istersin?;belli sayıda tekrar | sıra numarasıyla dolaşmak | metnin harflerini dolaşmak
..Bir işi 5 kez yapmak için <b>range(5)</b> kullan. i sırayla 0, 1, 2, 3, 4 olur:<pre>for i in range(5):<br>    print("Merhaba")</pre>;
..Hem sırayı hem elemanı istiyorsan <b>enumerate</b> kullan:<pre>for sira, meyve in enumerate(["elma", "armut"]):<br>    print(sira, meyve)</pre>;
..Metinler de dolaşılabilir, her turda bir harf gelir:<pre>for harf in "kod":<br>    print(harf)</pre>Daha fazlası <a href="Döngüler">Döngüler</a> konusunda.;
', 'for döngüsü döngüsünü döngüsüyle in dolaşmak dolaşma dolaşır harf harfleri'),

(17, '.<b>while</b> döngüsü, koşulu doğru olduğu sürece dönmeye devam eder:<pre>sayi = 1<br>while sayi != 16:<br>    print(sayi)<br>    sayi = sayi * 2</pre>Nerede zorlanıyorsun?;sonsuz döngü | doğru cevap beklemek
..Koşul hiç False olmazsa döngü sonsuza kadar döner. Döngünün içinde koşuldaki değişkeni değiştirmeyi unutma. Program takılırsa terminalde <b>Ctrl+C</b> ile durdurabilirsin.;
..Doğru cevap gelene kadar soru sormak için while birebirdir:<pre>sifre = ""<br>while sifre != "1234":<br>    sifre = input("Şifre: ")<br>print("Hoş geldin!")</pre>Daha fazlası <a href="Döngüler">Döngüler</a> konusunda.;
', 'while döngüsü sonsuz koşul koşulu durmuyor durmuyo süreç sürece durmak durması durur'),

(18, '.<b>range()</b>, sırayla sayılar üretir ve çoğunlukla for ile kullanılır. Üç biçimi var: <b>range(bitiş)</b>, <b>range(başlangıç, bitiş)</b> ve <b>range(başlangıç, bitiş, adım)</b>. Bitiş sayısı hiçbir zaman dahil değildir. Hangisini göreyim?;başlangıç değeri | artış miktarı
..<pre>for i in range(1, 6):<br>    print(i)   # 1 2 3 4 5</pre>6 dahil değildir, 5''te durur.;
..Üçüncü sayı olan adım, sayıların kaçar kaçar artacağını söyler. Negatif adımla geriye sayabilirsin:<pre>print(list(range(0, 10, 2)))   # [0, 2, 4, 6, 8]<br>print(list(range(5, 0, -1)))   # [5, 4, 3, 2, 1]</pre><a href="Döngüler">Döngüler</a> konusuna da bak.;
', 'range aralık saymak sayma örneği örnekler ornegi ornekler'),

(19, '.Döngüyü kontrol etmenin iki yolu var: <b>break</b> döngüden tamamen çıkar, <b>continue</b> o turu atlayıp bir sonrakine geçer. Hangisini göstereyim?;döngüyü bitirmek | turu atlamak
..<pre>for sayi in range(1, 100):<br>    if sayi * sayi > 50:<br>        break<br>    print(sayi)</pre>Karesi 50''yi geçen ilk sayıda döngü biter.;
..<pre>for sayi in range(1, 8):<br>    if sayi % 2 == 0:<br>        continue<br>    print(sayi)   # 1 3 5 7</pre>Çift sayılarda print atlanır. <a href="Döngüler">Döngüler</a> konusunda daha fazlası var.;
', 'break continue pass döngüden çıkmak çıkar atlamak durdurmak kesmek bitirmek sonlandırmak yarıda örneği örnekler ornegi ornekler'),

(20, '.<b>Liste</b>, birden çok değeri sırayla tutan bir kutudur. Köşeli parantezle yazılır ve elemanlara sıra numarasıyla (indeks) ulaşılır. İlk elemanın indeksi <b>0</b>''dır:<pre>notlar = [70, 85, 90]<br>print(notlar[0])    # 70<br>print(len(notlar))  # 3</pre>Ne öğrenmek istersin?;elemanı değiştirmek | negatif indeks | dilimleme
..Bir elemanı indeksiyle değiştirebilirsin:<pre>notlar = [70, 85, 90]<br>notlar[1] = 95<br>print(notlar)   # [70, 95, 90]</pre>;
..Negatif indeks sondan sayar: <b>notlar[-1]</b> son elemandır. Olmayan bir indeks istersen IndexError alırsın.;
..Dilimleme ile listenin bir kısmını alırsın. Bitiş indeksi dahil değildir:<pre>harfler = ["a", "b", "c", "d"]<br>print(harfler[1:3])   # ["b", "c"]</pre>Daha fazlası <a href="Veri Yapıları">Veri Yapıları</a> konusunda.;
', 'liste listeler listeleri listesi listeyi listenin list dizi diziler eleman elemanı örneği örnekler ornegi ornekler'),

(21, '.<b>Küme</b> (set), her elemanı yalnızca bir kez tutan, sırasız bir topluluktur. Süslü parantezle yazılır:<pre>renkler = {"kırmızı", "mavi", "kırmızı"}<br>print(len(renkler))   # 2, kırmızı bir kez sayılır</pre>Ne öğrenmek istersin?;tekrarları silmek | ortak elemanlar
..Bir listedeki tekrar eden değerlerden kurtulmanın en kolay yolu onu kümeye çevirmektir:<pre>sayilar = [1, 2, 2, 3, 3, 3]<br>tekler = list(set(sayilar))<br>print(tekler)</pre>Kümeler sırayı korumaz, bunu unutma.;
..İki kümenin ortak elemanlarını <b>intersection</b>, ikisindeki bütün elemanları <b>union</b> verir:<pre>a = {1, 2, 3}<br>b = {2, 3, 4}<br>print(a.intersection(b))   # {2, 3}<br>print(a.union(b))          # {1, 2, 3, 4}</pre>Daha fazlası <a href="Veri Yapıları">Veri Yapıları</a> konusunda.;
', 'küme kümeler kümesi set eleman add ekleme eklemek tekrarları tekrarlanan silmek silme örneği örnekler ornegi ornekler'),

(22, '.<b>Sözlük</b> (dict), değerleri bir <b>anahtar</b> ile saklar. Süslü parantezle yazılır:<pre>ogrenci = {"ad": "Zeynep", "yas": 13}<br>print(ogrenci["ad"])   # Zeynep</pre>Ne öğrenmek istersin?;yeni anahtar eklemek | sözlüğü dolaşmak | olmayan anahtar
..Olmayan bir anahtara değer atamak onu ekler, olan bir anahtara atamak değerini değiştirir:<pre>ogrenci = {"ad": "Zeynep", "yas": 13}<br>ogrenci["sinif"] = "7-A"<br>ogrenci["yas"] = 14<br>print(ogrenci)</pre>;
..<b>items()</b> ile anahtarları ve değerleri birlikte dolaşırsın:<pre>ogrenci = {"ad": "Zeynep", "yas": 13}<br>for anahtar, deger in ogrenci.items():<br>    print(anahtar, deger)</pre>;
..Olmayan bir anahtarı köşeli parantezle istersen KeyError alırsın. <b>get()</b> ise hata vermez, yoksa None ya da verdiğin varsayılanı döndürür:<pre>ogrenci = {"ad": "Zeynep", "yas": 13}<br>print(ogrenci.get("okul", "bilinmiyor"))</pre>Daha fazlası <a href="Veri Yapıları">Veri Yapıları</a> konusunda.;
', 'sözlük sözlükler sözlüğe sözlüğü sözlükten sözlükte dict key value silme silmek anahtar anahtarı örneği örnekler ornegi ornekler'),

(23, '.<b>Demet</b> (tuple), listeye benzer ama değiştirilemez. Normal parantezle yazılır:<pre>konum = (3, 5)<br>print(konum[0])   # 3</pre>Neden liste yerine demet kullanılır?;demet kullanma nedeni | demeti açmak
..Değişmemesi gereken bilgiler için güvenlidir: bir noktanın koordinatları ya da haftanın günleri gibi. <b>konum[0] = 7</b> yazarsan TypeError alırsın.;
..Demetin elemanlarını tek satırda ayrı değişkenlere dağıtabilirsin:<pre>konum = (3, 5)<br>x, y = konum<br>print(x, y)</pre><a href="Veri Yapıları">Veri Yapıları</a> konusuna da bak.;
', 'tuple demet demetler demeti örneği örnekler ornegi ornekler'),

(24, '.<b>Metin</b> (string, str), tırnak içindeki karakterlerdir. Tek ya da çift tırnak kullanabilirsin:<pre>mesaj = "Merhaba"<br>print(mesaj[0])     # M<br>print(len(mesaj))   # 7</pre>Neyi merak ediyorsun?;metinleri birleştirmek | metinde tırnak işareti
..<b>+</b> iki metni birleştirir, <b>*</b> tekrarlar:<pre>ad = "Can"<br>print("Merhaba " + ad)   # Merhaba Can<br>print("ha" * 3)          # hahaha</pre>;
..Metnin içinde çift tırnak varsa dışını tek tırnakla yaz, ya da tırnağın önüne ters eğik çizgi koy:<pre>print(''Öğretmen "Aferin" dedi'')</pre>Daha fazlası <a href="Değişkenler ve Tipler">Değişkenler ve Tipler</a> konusunda.;
', 'string stringler metin metinler metni karakter karakterler birleştirme birleştirmek tırnak tırnağı tırnaklar yapıştırmak yapıştırma örneği örnekler ornegi ornekler'),

(25, '.Metinlerin kullanışlı <b>metotları</b> vardır. Hiçbiri metni değiştirmez, yeni bir metin döndürür. Hangisini göstereyim?;upper, lower | split, join | replace, strip
..<pre>kelime = "Python"<br>print(kelime.upper())   # PYTHON<br>print(kelime.lower())   # python</pre>;
..<b>split</b> metni parçalara ayırıp liste yapar, <b>join</b> listeyi birleştirir:<pre>parcalar = "elma,armut,kiraz".split(",")<br>print(parcalar)<br>print(" - ".join(parcalar))</pre>;
..<b>replace</b> bir parçayı başka bir şeyle değiştirir, <b>strip</b> baştaki ve sondaki boşlukları siler:<pre>print("  merhaba  ".strip())<br>print("kedi".replace("k", "h"))   # hedi</pre><a href="Değişkenler ve Tipler">Değişkenler ve Tipler</a> konusuna da bak.;
', 'metin metinlerin metot metotlar metodu join replace replaç strip string stringin aramak find count boşlukları baştaki sondaki başındaki sonundaki metnin kelime kelimeyi örneği örnekler ornegi ornekler'),

(26, '.Listelerin işini kolaylaştıran <b>metotları</b> vardır: <b>append</b> sona ekler, <b>insert</b> araya koyar, <b>remove</b> siler, <b>sort</b> sıralar. Hangisini görelim?;append, insert | remove, pop | sort, sorted
..<pre>sepet = ["elma"]<br>sepet.append("armut")      # sona ekler<br>sepet.insert(0, "kiraz")   # başa ekler<br>print(sepet)</pre>;
..<b>remove</b> değere göre, <b>pop</b> indekse göre siler:<pre>sepet = ["elma", "armut", "kiraz"]<br>sepet.remove("armut")<br>son = sepet.pop()<br>print(sepet, son)</pre>;
..<b>sort()</b> listeyi yerinde sıralar, <b>sorted()</b> sıralı yeni bir liste verir:<pre>sayilar = [5, 2, 9]<br>sayilar.sort()<br>print(sayilar)                        # [2, 5, 9]<br>print(sorted(sayilar, reverse=True))  # [9, 5, 2]</pre><a href="Veri Yapıları">Veri Yapıları</a> konusuna da bak.;
', 'liste listenin extend extendi insert ınsert remove pop silme silmek silinir çıkarma çıkarmak metotları eleman elemanı elemanlar örneği örnekler ornegi ornekler'),

(27, '.<b>f-string</b>, değişkenleri metnin içine yerleştirmenin en kolay yoludur. Tırnaktan önce <b>f</b> yazar, değişkeni süslü parantez içine koyarsın:<pre>ad = "Ali"<br>puan = 87.456<br>print(f"{ad} {puan:.1f} puan aldı")</pre>Ne öğrenmek istersin?;noktadan sonraki basamaklar | format metodu
..<b>:.2f</b>, sayıyı noktadan sonra iki basamakla yazar. <b>{puan:.0f}</b> ise yuvarlayıp tam sayı gibi gösterir.;
..Eski yol olan <b>format()</b> da aynı işi yapar:<pre>ad = "Ali"<br>puan = 87<br>print("{} {} puan aldı".format(ad, puan))</pre>Yeni kod yazıyorsan f-string daha okunaklıdır.;
', 'format fstring f string biçimlendirme biçim basamak basamağı basamaklı yuvarlama'),

(28, '.<b>Fonksiyon</b>, bir işi yapan ve bir adı olan kod bloğudur. <b>def</b> ile tanımlanır, adıyla çağrılır:<pre>def selamla():<br>    print("Merhaba!")<br><br>selamla()</pre>Neyi merak ediyorsun?;fonksiyonun faydası | fonksiyonu çağırmak | parametre, return
..Aynı kodu tekrar tekrar yazmamak, programı küçük ve anlaşılır parçalara bölmek için. Bir hatayı tek bir yerde düzeltirsin, her yerde düzelmiş olur.;
..Tanımlamak fonksiyonu çalıştırmaz, adını parantezle yazınca çalışır. Fonksiyonu çağırmadan önce tanımlamış olmalısın, yoksa NameError alırsın.;
..Fonksiyona dışarıdan değer vermek için parametre, sonuç almak için return kullanılır:<pre>def kare(sayi):<br>    return sayi * sayi<br><br>print(kare(4))   # 16</pre>Daha fazlası <a href="Fonksiyonlar">Fonksiyonlar</a> konusunda.;
', 'fonksiyon fonksiyonlar fonksiyonu fonksiyonlara def örneği örnekler ornegi ornekler'),

(29, '.<b>Parametre</b>, fonksiyonun tanımında yazılan isimdir. Fonksiyonu çağırırken verdiğin değere <b>argüman</b> denir:<pre>def topla(a, b):<br>    return a + b<br><br>print(topla(3, 4))   # 7</pre>Ne öğrenmek istersin?;varsayılan değerler | argümanı isimle vermek
..Parametreye varsayılan değer verirsen, çağırırken o argümanı yazmak zorunda kalmazsın:<pre>def selam(ad="arkadaşım"):<br>    print("Merhaba", ad)<br><br>selam()<br>selam("Elif")</pre>;
..Argümanı parametrenin adıyla verirsen sıra önemli olmaz:<pre>def bolme(bolunen, bolen):<br>    return bolunen / bolen<br><br>print(bolme(bolen=2, bolunen=10))   # 5.0</pre><a href="Fonksiyonlar">Fonksiyonlar</a> konusuna da bak.;
', 'parametre parametreler parametresi argüman argümanlar default varsayılan örneği örnekler ornegi ornekler'),

(30, '.<b>return</b>, fonksiyonun hesapladığı sonucu çağırdığı yere geri gönderir ve fonksiyonu orada bitirir:<pre>def ortalama(a, b):<br>    return (a + b) / 2<br><br>sonuc = ortalama(8, 6)<br>print(sonuc)   # 7.0</pre>Neyi merak ediyorsun?;sonucu saklamak | return yazılmazsa
..<b>print</b> sonucu yalnızca ekrana yazar, <b>return</b> ise onu geri verir ve sen bir değişkende saklayıp kullanmaya devam edersin.;
..return yoksa fonksiyon <b>None</b> döndürür. Sonucu bir değişkene atayıp None görüyorsan return''ü unutmuş olabilirsin. <a href="Fonksiyonlar">Fonksiyonlar</a> konusunda daha fazlası var.;
', 'return döndürme döndürmek döndürür none dönüş dönen örneği örnekler ornegi ornekler'),

(31, '.<b>Modül</b>, başka birinin yazdığı ve senin kullanabileceğin hazır kodlardır. <b>import</b> ile programına alırsın:<pre>import math<br>print(math.sqrt(16))   # 4.0</pre>Neyi öğrenmek istersin?;from import | kendi modülüm
..Modülden yalnızca bir şey almak istersen <b>from</b> kullan:<pre>from random import randint<br>print(randint(1, 6))</pre>;
..Kendi yazdığın bir .py dosyası da modüldür. Aynı klasördeki <b>hesap.py</b> dosyasını <b>import hesap</b> ile alırsın. Dosyana random.py ya da math.py gibi adlar verme, Python''un kendi modüllerinin yerine geçer. <a href="Modüller">Modüller</a> konusuna bak.;
', 'modül modüller modülü modülünü import ımport kütüphane kütüphaneler ekleme eklemek eklenir örneği örnekler ornegi ornekler'),

(32, '.En çok kullanılan iki modül <b>random</b> ve <b>math</b>''tir. İkisi de Python''la birlikte gelir. Kullanmadan önce <b>import</b> ile programına alman yeterli:<pre>import random<br>import math</pre>random rastgele sayılar ve seçimler yapar, math matematik fonksiyonları verir. Hangisini göstereyim?;zar atmak | listeden rastgele seçim | karekök, pi
..<pre>import random<br>zar = random.randint(1, 6)<br>print("Zar:", zar)</pre>randint her iki ucu da dahil eder.;
..<pre>import random<br>renkler = ["kırmızı", "yeşil", "mavi"]<br>print(random.choice(renkler))</pre>;
..<pre>import math<br>print(math.sqrt(25))   # 5.0<br>print(math.pi)         # 3.14159...</pre><a href="Modüller">Modüller</a> konusunda daha fazlası var.;
', 'random rastgele math matematik karekök zar modül modülü örneği örnekler ornegi ornekler'),

(33, '.<b>pip</b>, Python''a yeni paketler kurmanı sağlayan programdır. Terminalde çalıştırılır:<pre>pip install paket_adi</pre>Editörün ayarlarındaki paket yöneticisiyle de paketleri listeleyip kurabilirsin. Ne öğrenmek istersin?;paket kaldırmak | modulenotfounderror
..Bir paketi kaldırmak için <b>pip uninstall paket_adi</b> yazarsın. Kurulu paketleri <b>pip list</b> gösterir.;
..<b>ModuleNotFoundError</b>, istediğin modülün kurulu olmadığını ya da adının yanlış yazıldığını söyler. Önce yazımı kontrol et, sonra paketi pip ile kur. <a href="Modüller">Modüller</a> konusuna da bak.;
', 'pip paket paketler paketi kurulum install ınstall modulenotfounderror örneği örnekler ornegi ornekler'),

(34, '.<b>SyntaxError</b>, Python''un kodunu okuyamadığını, yani bir yazım kuralının bozulduğunu söyler. Program hiç çalışmadan durur. En sık iki nedenine bakalım mı?;eksik parantez | eksik iki nokta
..Açtığın her parantezi ve tırnağı kapattığından emin ol. Hata bazen bir alt satırda görünür, çünkü Python eksikliği ancak orada fark eder.;
..if, elif, else, for, while ve def satırları <b>:</b> ile biter:<pre>sayi = 7<br>if sayi > 0:<br>    print("Pozitif")</pre>;
', 'syntaxerror sözdizimi hatası nokta noktayı parantez parantezi unuttum eksik örneği örnekler ornegi ornekler'),

(35, '.<b>NameError</b>, Python''un bilmediği bir ad kullandığını söyler. Genellikle şu üç nedenden biridir. Hangisini açayım?;harflerin büyüklüğü | tanımlanmadan kullanım | tırnak unutulması
..Değişken adını bir yerde <b>sayi</b> bir yerde <b>Sayi</b> yazmış olabilirsin. Python büyük ve küçük harfi ayırır, adların birebir aynı olmalı.;
..Bir değişkeni ya da fonksiyonu, ona değer vermeden ya da onu tanımlamadan önce kullanamazsın. Tanımı yukarı taşı.;
..<b>print(merhaba)</b> yazarsan Python merhaba adında bir değişken arar. Metin kastediyorsan tırnak içine al: <b>print("merhaba")</b>;
', 'nameerror tanımsız hatası tanımlı tanımlanmamış tanımlanmadı defined definedi örneği örnekler ornegi ornekler'),

(36, '.<b>TypeError</b>, bir işlemi yapamayacağı türde değerlerle karşılaştığını söyler. En sık örnek, metinle sayıyı toplamaktır:<pre>yas = 12<br>print("Yaşım " + yas)   # TypeError</pre>Nasıl düzeltilir, bakalım mı?;sayıyı metne çevirerek | virgülle yazdırarak
..<pre>yas = 12<br>print("Yaşım " + str(yas))</pre>str() sayıyı metne çevirir, iki metin de rahatça birleşir.;
..print''e değerleri virgülle ayırarak verirsen türleri dert etmezsin:<pre>yas = 12<br>print("Yaşım", yas)</pre>;
', 'typeerror hatası uyumsuz uyuşmuyor toplanmıyor örneği örnekler ornegi ornekler'),

(37, '.<b>IndexError</b>, listede olmayan bir sıra numarası istediğini söyler. Üç elemanlı bir listenin indeksleri 0, 1 ve 2''dir:<pre>renkler = ["mavi", "yeşil", "sarı"]<br>print(renkler[3])   # IndexError</pre>Ne yapabilirim?;indeksi kontrol etmek | döngüde taşma
..İndeks listenin uzunluğundan küçük olmalıdır. Son eleman için <b>renkler[-1]</b> ya da <b>renkler[len(renkler) - 1]</b> yaz.;
..<b>range(len(liste) + 1)</b> gibi bir döngü bir adım fazla döner. Elemanları dolaşmak için en güvenlisi <b>for renk in renkler:</b> biçimidir.;
', 'indexerror ındexerror indeks ındeks index ındex hatası out dışında dışına sınırı aşıyor taşıyor sıra numarası örneği örnekler ornegi ornekler'),

(38, '.<b>KeyError</b>, sözlükte olmayan bir anahtar istediğini söyler:<pre>stok = {"elma": 5}<br>print(stok["armut"])   # KeyError</pre>Nasıl önlenir?;anahtar kontrolü | get metodu
..<pre>stok = {"elma": 5}<br>if "armut" in stok:<br>    print(stok["armut"])<br>else:<br>    print("Armut yok")</pre>;
..<b>stok.get("armut", 0)</b> anahtar yoksa hata vermez, 0 döndürür.;
', 'keyerror hatası anahtar anahtarı olmayan örneği örnekler ornegi ornekler'),

(39, '.<b>ValueError</b>, türü doğru ama değeri uygun olmayan bir şey verdiğini söyler. En sık örnek, sayıya benzemeyen bir metni <b>int()</b> ile çevirmektir:<pre>int("on iki")   # ValueError</pre>Ne yapabilirim?;girdiyi kontrol etmek | hatayı yakalamak
..Metnin yalnızca rakamlardan oluştuğunu <b>isdigit()</b> ile kontrol edebilirsin:<pre>cevap = input("Sayı gir: ")<br>if cevap.isdigit():<br>    print(int(cevap) * 2)</pre>;
..try ve except ile hatayı yakalayıp kullanıcıdan yeniden isteyebilirsin. Bana <b>try except</b> yazarsan anlatırım.;
', 'valueerror hatası geçersiz örneği örnekler ornegi ornekler'),

(40, '.<b>ZeroDivisionError</b>, bir sayıyı sıfıra bölmeye çalıştığını söyler. Matematikte olduğu gibi Python''da da sıfıra bölme tanımsızdır. Nasıl önlenir?;bölmeden önce kontrol | çökmeyi önlemek
..Bölen sıfır mı diye önce bak:<pre>bolunen = 10<br>bolen = 0<br>if bolen != 0:<br>    print(bolunen / bolen)<br>else:<br>    print("Sıfıra bölünemez")</pre>;
..Hata çıkarsa programın çökmesi yerine bir mesaj verebilirsin:<pre>try:<br>    print(10 / 0)<br>except ZeroDivisionError:<br>    print("Sıfıra bölünemez")</pre>;
', 'zerodivisionerror sıfır sıfıra bölme bölmek hatası örneği örnekler ornegi ornekler'),

(41, '.<b>try</b> ve <b>except</b>, hata çıkabilecek bir kodu denemeni ve hata olursa programın çökmesi yerine ne yapacağını söylemeni sağlar:<pre>try:<br>    sayi = int(input("Sayı: "))<br>except ValueError:<br>    print("Bu bir sayı değil")</pre>Neyi merak ediyorsun?;finally bloğu | tekrar sormak
..<b>finally</b> bloğu hata olsa da olmasa da her seferinde çalışır. Dosya kapatmak gibi son işler için kullanılır.;
..while döngüsüyle birleştirip doğru değer gelene kadar sorabilirsin:<pre>while True:<br>    try:<br>        sayi = int(input("Sayı: "))<br>        break<br>    except ValueError:<br>        print("Tekrar dene")</pre>;
', 'try except yakalama yakalamak finally hata hatayı hataları çökmesin çöküyor durmasın kapanmasın kapanıyor örneği örnekler ornegi ornekler'),

(42, '.<b>turtle</b>, ekranda bir kaplumbağayı yürüterek çizim yaptığın eğlenceli bir modüldür:<pre>import turtle<br>t = turtle.Turtle()<br>t.forward(100)<br>t.left(90)<br>t.forward(100)<br>turtle.done()</pre>Ne çizelim?;kare çizmek | renk değiştirmek
..Dört kez ileri gidip 90 derece dönersen kare olur:<pre>import turtle<br>t = turtle.Turtle()<br>for i in range(4):<br>    t.forward(100)<br>    t.right(90)<br>turtle.done()</pre>;
..<b>t.color("red")</b> kalemin rengini, <b>t.pensize(3)</b> kalınlığını değiştirir. Daha fazlası <a href="Turtle">Turtle</a> konusunda.;
', 'turtle kaplumbağa kaplumbak çizim çizmek çizimi şekil renk rengi rengini kalem çizgi örneği örnekler ornegi ornekler'),

(43, '.<b>len()</b>, bir metnin karakter sayısını, bir listenin ya da sözlüğün eleman sayısını verir:<pre>print(len("kitap"))        # 5<br>print(len([3, 8, 1, 6]))   # 4</pre>Neyi merak ediyorsun?;boşlukların sayılması | sonuncunun indeksi | döngüde len kullanmak
..len() harfleri, rakamları, boşlukları ve noktalama işaretlerini tek tek sayar:<pre>print(len("iyi günler"))   # 10</pre>;
..Sayma 0''dan başladığı için son elemanın indeksi uzunluğun bir eksiğidir:<pre>renkler = ["mavi", "yeşil", "sarı"]<br>print(renkler[len(renkler) - 1])   # sarı</pre>Kısa yolu <b>renkler[-1]</b> yazmaktır.;
..<b>range(len(liste))</b> listenin bütün indekslerini sırayla verir:<pre>notlar = [70, 85, 90]<br>for i in range(len(notlar)):<br>    print(i, notlar[i])</pre>Daha fazlası <a href="Veri Yapıları">Veri Yapıları</a> konusunda.;
', 'len uzunluk uzunluğu uzunluğunu uzunlugu uzunlugunu harf harfi eleman elemanı elemanlar sayısı harfleri metnin listenin kelimenin saymak sayma sayar örneği örnekler ornegi ornekler'),

(44, '.<b>int()</b>, bir değeri tam sayıya çevirir. En çok, klavyeden metin olarak gelen sayıyı hesaba katmak için kullanılır:<pre>yas = int("12")<br>print(yas + 1)   # 13</pre>Nerede takıldın?;ondalıklı sayıyı çevirmek | çevrilemeyen metinler
..Ondalıklı bir sayıyı int() tam sayıya çevirirken virgülden sonrasını atar, yuvarlamaz:<pre>print(int(7.9))    # 7<br>print(round(7.9))  # 8</pre>;
..int() yalnızca tam sayıya benzeyen metinleri çevirir. <b>int("12")</b> çalışır, <b>int("on iki")</b> ve <b>int("4.5")</b> ValueError verir. Ondalıklı bir metni önce float() ile çevir:<pre>print(int(float("4.5")))   # 4</pre>Bana <b>valueerror</b> yazarsan ayrıntısını anlatırım.;
', 'int ınt çevir çevirme çevirmek dönüştürme dönüştürmek sayıya sayiya metni örneği örnekler ornegi ornekler'),

(45, '.<b>str()</b>, bir değeri metne çevirir. Bir sayıyı başka bir metinle <b>+</b> ile birleştirmeden önce gerekir:<pre>puan = 95<br>print("Puanın: " + str(puan))</pre>Ne öğrenmek istersin?;rakamlarını saymak | virgülle yazdırmak
..Bir sayıyı metne çevirince rakamlarını sayabilir ya da tek tek dolaşabilirsin:<pre>sayi = 2024<br>print(len(str(sayi)))   # 4</pre>;
..Yalnızca ekrana yazdıracaksan çevirmen gerekmez, print''e değerleri virgülle ver:<pre>puan = 95<br>print("Puanın:", puan)</pre>;
', 'str stringe çevir çevirme çevirmek dönüştürme dönüştürmek sayıyı sayiyi metne metine birleştir birleştirme birleştirmek örneği örnekler ornegi ornekler'),

(46, '.<b>upper()</b> metnin bütün harflerini büyük harfe çevirir. Metnin kendisini değiştirmez, yeni bir metin verir:<pre>ad = "deniz"<br>print(ad.upper())   # DENIZ</pre>Türkçe harflere dikkat: <b>i</b> harfi <b>İ</b> değil <b>I</b> olur. Ne öğrenmek istersin?;yeni metni saklamak | yalnızca ilk harf
..upper() metni yerinde değiştirmez. Sonucu kullanmak için bir değişkene ata:<pre>ad = "deniz"<br>ad = ad.upper()<br>print(ad)</pre>;
..Yalnızca ilk harfi büyütmek için <b>capitalize()</b>, her sözcüğün ilk harfini büyütmek için <b>title()</b> kullan:<pre>print("ali veli".capitalize())   # Ali veli<br>print("ali veli".title())        # Ali Veli</pre>;
', 'upper büyük büyüt büyütmek harfe harfler harfleri çevir çevirmek metni metnin kelime kelimeyi kelimeleri kocaman örneği örnekler ornegi ornekler'),

(47, '.<b>lower()</b> metnin bütün harflerini küçük harfe çevirir ve yeni bir metin verir:<pre>cevap = "EVET"<br>print(cevap.lower())   # evet</pre>Ne işine yarayacak?;cevabı karşılaştırmak | türkçe harfler
..Kullanıcı "Evet", "EVET" ya da "evet" yazabilir. Karşılaştırmadan önce lower() ile küçültürsen hepsi tutar:<pre>cevap = "Evet"<br>if cevap.lower() == "evet":<br>    print("Tamam")</pre>;
..lower() İngilizce kuralıyla çalışır: <b>"I"</b> harfi <b>"i"</b> olur, <b>"ı"</b> olmaz. Türkçe sözcüklerde bu fark beklemediğin sonuçlar verebilir:<pre>print("ISPARTA".lower())   # isparta</pre>;
', 'lower küçük küçült küçültmek harfe harfler harfleri çevir çevirmek metni metnin kelime kelimeyi kelimeleri örneği örnekler ornegi ornekler'),

(48, '.<b>split()</b> bir metni parçalara ayırır ve parçaları bir liste olarak verir. Parantez boşsa boşluklardan böler:<pre>cumle = "bugün hava çok güzel"<br>kelimeler = cumle.split()<br>print(kelimeler)        # [''bugün'', ''hava'', ''çok'', ''güzel'']<br>print(len(kelimeler))   # 4</pre>Ne öğrenmek istersin?;başka işaretten bölmek | parçaları birleştirmek
..Parantezin içine hangi işareti yazarsan metin oradan bölünür:<pre>tarih = "27.12.2026"<br>gun, ay, yil = tarih.split(".")<br>print(gun, ay, yil)</pre>;
..Ayırdığın parçaları <b>join()</b> ile yeniden birleştirirsin:<pre>parcalar = ["elma", "armut", "kiraz"]<br>print(", ".join(parcalar))   # elma, armut, kiraz</pre>;
', 'split ayır ayırmak ayirmak böl bölmek parçala parçalamak cümleyi cümleler kelime kelimeler kelimelere boşluklardan virgül virgüle virgülden metni metnin örneği örnekler ornegi ornekler'),

(49, '.Listenin ya da metnin bir elemanını <b>indeksiyle</b>, yani sıra numarasıyla alırsın. Sayma <b>0</b>''dan başlar: ilk eleman <b>[0]</b>, son eleman <b>[-1]</b>:<pre>harfler = ["a", "b", "c", "d"]<br>print(harfler[0])    # a, ilk eleman<br>print(harfler[-1])   # d, son eleman<br>print("kod"[0])      # k, metnin ilk harfi</pre>Ne öğrenmek istersin?;sondan saymak | birkaç eleman almak
..Negatif indeks sondan sayar: <b>[-1]</b> sonuncu, <b>[-2]</b> sondan ikinci elemandır:<pre>sayilar = [10, 20, 30, 40]<br>print(sayilar[-2])   # 30</pre>;
..İki nokta ile bir dilim alırsın. Başlangıç dahildir, bitiş dahil değildir:<pre>sayilar = [10, 20, 30, 40]<br>print(sayilar[0:2])   # [10, 20]<br>print("merhaba"[:3])  # mer</pre>Olmayan bir indeks istersen IndexError alırsın.;
', 'indeksleme indeksi indeksiyle ilk ikinci üçüncü son sonuncu eleman elemanı elemanini harfi karakter karakteri listenin metnin kelimenin dilim dilimleme örneği örnekler ornegi ornekler'),

(50, '.<b>append()</b> listenin sonuna bir eleman ekler. Liste yerinde değişir, yeniden atamana gerek yoktur:<pre>sepet = ["elma"]<br>sepet.append("armut")<br>print(sepet)   # [''elma'', ''armut'']</pre>Ne öğrenmek istersin?;boş listeyi doldurmak | araya eleman koymak
..Boş bir listeyle başlayıp bir döngüde doldurabilirsin:<pre>kareler = []<br>for i in range(1, 4):<br>    kareler.append(i * i)<br>print(kareler)   # [1, 4, 9]</pre>;
..Sona değil de belli bir yere eklemek için <b>insert(sıra, değer)</b> kullan:<pre>sepet = ["elma", "kiraz"]<br>sepet.insert(1, "armut")<br>print(sepet)</pre>Bana <b>insert</b> ya da <b>remove</b> yazarsan öbür liste metotlarını da anlatırım.;
', 'append appendi ekle ekleme eklemek eklenir eklerim eklicem eklicez eleman elemanı elemanlar listeye sona sonuna örneği örnekler ornegi ornekler'),

(51, '.<b>sort()</b> listeyi küçükten büyüğe sıralar. Liste yerinde değişir:<pre>sayilar = [5, 2, 9, 1]<br>sayilar.sort()<br>print(sayilar)   # [1, 2, 5, 9]</pre>Ne öğrenmek istersin?;büyükten küçüğe | sıralı kopya
..<b>reverse=True</b> yazarsan büyükten küçüğe sıralar. Metinler alfabe sırasına girer:<pre>sayilar = [5, 2, 9, 1]<br>sayilar.sort(reverse=True)<br>print(sayilar)   # [9, 5, 2, 1]</pre>;
..Asıl listeyi bozmadan sıralı bir kopya istiyorsan <b>sorted()</b> kullan:<pre>notlar = [70, 95, 80]<br>sirali = sorted(notlar)<br>print(notlar, sirali)</pre>;
', 'sort sorted sortedi sıralama sıralamak sıralanır sıralarım sırala küçükten büyükten büyüğe listeyi örneği örnekler ornegi ornekler'),

(52, '.<b>print()</b> virgülle ayırdığın bütün değerleri bir satırda, aralarına birer boşluk koyarak yazar:<pre>ad = "Ece"<br>yas = 12<br>print("Adım", ad, "yaşım", yas)</pre>Arayı ve satır sonunu değiştirmek için iki parametresi var. Hangisini anlatayım?;ayraç seçmek | satırın sonu
..<b>sep</b>, değerlerin arasına ne konacağını söyler:<pre>print(27, 12, 2026, sep=".")   # 27.12.2026<br>print("a", "b", sep="")        # ab</pre>;
..<b>end</b>, satırın sonuna ne konacağını söyler. Normalde alt satıra geçilir, end ile aynı satırda kalırsın:<pre>for i in range(3):<br>    print(i, end=" ")<br>print()   # 0 1 2 yazdıktan sonra alt satıra geçer</pre>;
', 'print yazdır yazdırma yazdırmak fazla değişken değişkeni değişkenler değer değerler sep end virgül virgülle alt satır satıra aynı parametresi parametreleri örneği örnekler ornegi ornekler'),

(53, '.İşte bir <b>while</b> örneği. Kullanıcı 0 girene kadar sayıları toplar:<pre>toplam = 0<br>sayi = int(input("Sayı (bitirmek için 0): "))<br>while sayi != 0:<br>    toplam = toplam + sayi<br>    sayi = int(input("Sayı (bitirmek için 0): "))<br>print("Toplam:", toplam)</pre>Başka bir örnek ister misin?;fırlatma sayacı | tahmin oyunu
..Koşuldaki değişken her turda azalır ve 0 olunca döngü biter:<pre>sayac = 5<br>while sayac > 0:<br>    print(sayac)<br>    sayac = sayac - 1<br>print("Başla!")</pre>;
..Doğru sayı bulunana kadar döngü sorar:<pre>import random<br>gizli = random.randint(1, 10)<br>tahmin = 0<br>while tahmin != gizli:<br>    tahmin = int(input("Tahminin: "))<br>print("Bildin!")</pre>Bana <b>while</b> yazarsan döngünün kurallarını anlatırım.;
', 'while döngüsü örneği örnekler ornegi ornekler'),

(54, '.İşte bir <b>for</b> örneği. Bir listedeki notların ortalamasını bulur:<pre>notlar = [70, 85, 90]<br>toplam = 0<br>for not_ in notlar:<br>    toplam = toplam + not_<br>print("Ortalama:", toplam / len(notlar))</pre>Başka bir örnek ister misin?;çarpım tablosu | harfleri saymak
..range ile 5''in çarpım tablosu:<pre>for i in range(1, 11):<br>    print(5, "x", i, "=", 5 * i)</pre>;
..Bir metindeki "a" harflerini sayar:<pre>kelime = "ankara"<br>sayac = 0<br>for harf in kelime:<br>    if harf == "a":<br>        sayac = sayac + 1<br>print(sayac)   # 3</pre>Bana <b>for</b> yazarsan döngünün kurallarını anlatırım.;
', 'for döngüsü örneği örnekler ornegi ornekler');

-- ------------------------------------------------------------ responder
-- Question patterns are regular expressions matched at the start of the
-- learner's sentence, case ignored (i, I, ı and İ all match one another);
-- the first that matches answers, so the specific ones come first. A later
-- question text never occurs inside an earlier one (the loader would merge
-- it into the earlier pair). In an answer, "%" and a digit insert that group
-- of the match, lower-cased and reflected; such groups always take part in
-- the match. Answers reached through an emoji name may hold emoticons, which
-- are shown as emoji.

INSERT INTO Questions (Id, Question) VALUES
(1, '(merhaba|merhabalar|selam|selamlar|selamün aleyküm|sa|slm|günaydın|iyi günler|iyi akşamlar|hey|hello|hi)\b'),
(2, '(nasılsın|naber|ne haber|nasıl gidiyor|iyi misin|keyfin nasıl)'),
(3, '(iyiyim|ben de iyiyim|çok iyiyim|fena değil|idare eder)'),
(4, '(kötüyüm|üzgünüm|moralim bozuk|canım sıkkın|sıkıldım)'),
(5, '(teşekkürler|teşekkür ederim|teşekkür|sağ ol|sağol|eyvallah|mersi|tşk|thanks)'),
(6, '(görüşürüz|hoşça kal|hoşçakal|bay bay|bye|iyi geceler)'),
(7, '((sen )?kimsin|(senin )?adın ne|ismin ne|sen nesin)'),
(8, '((neler|ne) yapabilirsin|(sen )?ne işe yararsın|neler biliyorsun)'),
(9, '((bana )?yardım (eder misin|et|lazım)|yardım|imdat)'),
(10, '(kodum|programım|kod|program) (çalışmıyor|hata veriyor|bozuk)'),
(11, 'python nedir'),
(12, '(python (nasıl öğrenilir|öğrenmek zor mu)|nasıl başlarım|nereden başlamalıyım)'),
(13, 'python (zor|kolay) mu'),
(14, '(program|programlama) nedir'),
(15, 'algoritma nedir'),
(16, '(kod|kodlama) nedir'),
(17, '(sınıf|class) nedir'),
(18, 'nesne nedir'),
(19, 'lambda nedir'),
(20, 'none nedir'),
(21, 'len (nedir|ne işe yarar|nasıl kullanılır)'),
(22, '(sum|max|min) (nedir|ne işe yarar|nasıl kullanılır)'),
(23, '(abs|round) (nedir|ne işe yarar|nasıl kullanılır)'),
(24, 'enumerate (nedir|ne işe yarar|nasıl kullanılır)'),
(25, 'zip (nedir|ne işe yarar|nasıl kullanılır)'),
(26, '(liste üreteci|list comprehension)'),
(27, '(editör|ide|kivra) nedir'),
(28, 'terminal nedir'),
(29, '(hata ayıklama|debug) nedir'),
(30, '(nasıl kaydederim|kodu kaydet|dosyayı kaydet)'),
(31, '((kodu|programı) (nasıl )?çalıştır|nasıl çalıştırırım)'),
(32, '(ödev|ödevim)'),
(33, '(şaka|fıkra) (yap|anlat)'),
(34, '(haha|hahaha|hehe|lol)'),
(35, '(sen )?(çok )?(akıllısın|harikasın|süpersin|müthişsin)'),
(36, '(aptal|salak|kötüsün|işe yaramazsın|hiçbir şey bilmiyorsun)'),
(37, '(kaç yaşındasın|yaşın kaç)'),
(38, '(nerelisin|nerede yaşıyorsun)'),
(39, '((sen )?robot musun|insan mısın)'),
(40, '(ne yapıyorsun|napıyorsun)'),
(41, '(bilmiyorum|emin değilim)'),
(42, '(evet|tamam|olur|peki|anladım)\b'),
(43, '(hayır|yok|istemiyorum)\b'),
(44, 'iyi çalışmalar'),
(45, '(benim )?adım (.+)'),
(46, 'bence (.+)'),
(47, 'sence (.+)'),
(48, '(.+) sevmiyorum'),
(49, '(.+) seviyorum'),
(50, '(.+) istiyorum'),
(51, '(.+) anlamadım'),
(52, '(bir )?(sorum|soru) (var|olacak)'),
(53, '(and|or|not) (nedir|ne demek|ne işe yarar)'),
(54, '.*syntaxerror'),
(55, '.*indentationerror'),
(56, '.*nameerror'),
(57, '.*typeerror'),
(58, '.*indexerror'),
(59, '.*keyerror'),
(60, '.*valueerror'),
(61, '.*zerodivisionerror'),
(62, '.*(modulenotfounderror|importerror)'),
(63, '.*filenotfounderror'),
(64, '.*attributeerror'),
(65, '(grinning_face|grinning_face_with_big_eyes|grinning_face_with_smiling_eyes|beaming_face_with_smiling_eyes|grinning_squinting_face|smiling_face_with_smiling_eyes|slightly_smiling_face|grinning_face_with_sweat|upside-down_face)$'),
(66, '(face_with_tears_of_joy|rolling_on_the_floor_laughing)$'),
(67, '(winking_face|smirking_face)$'),
(68, '(smiling_face_with_heart-eyes|face_blowing_a_kiss|kissing_face|kissing_face_with_smiling_eyes|kissing_face_with_closed_eyes|hugging_face|growing_heart)$'),
(69, 'broken_heart$'),
(70, '(unamused_face|slightly_frowning_face|disappointed_face|pensive_face|worried_face|confused_face|persevering_face|frowning_face_with_open_mouth|anguished_face|downcast_face_with_sweat)$'),
(71, '(crying_face|loudly_crying_face|sad_but_relieved_face)$'),
(72, '(angry_face|pouting_face|face_with_steam_from_nose|face_with_symbols_on_mouth)$'),
(73, '(astonished_face|face_with_open_mouth|hushed_face|face_screaming_in_fear|flushed_face|exploding_head|fearful_face|anxious_face_with_sweat|grimacing_face)$'),
(74, '(thinking_face|face_with_monocle|face_with_raised_eyebrow|face_with_rolling_eyes)$'),
(75, 'waving_hand$'),
(76, 'smiling_face_with_halo$'),
(77, 'smiling_face_with_horns$'),
(78, '(neutral_face|expressionless_face|face_without_mouth|zipper-mouth_face|shushing_face|face_with_hand_over_mouth)$'),
(79, '(sleeping_face|sleepy_face|tired_face|weary_face|relieved_face|drooling_face)$'),
(80, '(smiling_face_with_sunglasses|star-struck|nerd_face|cowboy_hat_face|money-mouth_face|face_savoring_food)$'),
(81, '(face_with_tongue|winking_face_with_tongue|squinting_face_with_tongue|zany_face|clown_face|lying_face)$'),
(82, '(person_gesturing_ok|person_gesturing_no)$'),
(83, '(face_with_medical_mask|nauseated_face|face_vomiting|sneezing_face|face_with_thermometer|face_with_head-bandage|knocked-out_face|confounded_face)$'),
(84, '(cat_with_wry_smile|kissing_cat)$'),
(85, '(bir )?(örnek|örneğini) (ver|göster|yaz)'),
(86, '(.+) farkı'),
(87, '(.+) nasıl yapılır'),
(88, '(.+) nasıl kullanılır'),
(89, '(.+) ne işe yarar'),
(90, '(.+) nedir'),
(91, '.+\?\s*$'),
(92, '(anlamadım|anlayamadım|anlamıyorum|kafam karıştı|hiçbir şey anlamadım)'),
(93, '(aferin|bravo|harika|süper|mükemmel|muhteşem|çok güzel|helal olsun)\b'),
(94, '(of+|uf+|offf|yapamıyorum|beceremiyorum|bıktım|çok zor|zor geliyor|sinir oldum|olmuyor|pes ediyorum|çıldıracağım)\b'),
(95, '(güle güle|kendine iyi bak|hoşça kalın|sonra görüşürüz|bay|bb)\b'),
(96, 'çok (teşekkürler|teşekkür ederim|sağ ol|sağol)'),
(97, '(örnek|örneğini) (verir misin|verebilir misin|gösterir misin|göster|yazar mısın)');

INSERT INTO Answers (QuestionId, Answer) VALUES
(1, 'Merhaba! Ben KiVra''nın sohbet robotuyum. Python''la ilgili ne sorarsan yardım etmeye çalışırım.'),
(1, 'Selam! Bugün ne öğrenmek istersin?'),
(1, 'Merhaba, hoş geldin! Kodunla ilgili bir sorun mu var, yoksa yeni bir konu mu öğrenelim?'),
(2, 'İyiyim, teşekkür ederim! Sen nasılsın?'),
(2, 'Harikayım, çünkü birlikte kod yazıyoruz. Sen nasılsın?'),
(3, 'Buna sevindim! Hadi biraz kod yazalım mı?'),
(3, 'Ne güzel! Aklına takılan bir şey olursa buradayım.'),
(4, 'Buna üzüldüm. Bazen kod da insanı yorar, kısa bir mola iyi gelebilir. Hazır olduğunda buradayım.'),
(4, 'Moralini bozma. Birlikte küçük bir program yazalım mı? Başarmak iyi gelir.'),
(5, 'Rica ederim! Başka bir sorunda yine yaz.'),
(5, 'Ne demek, her zaman!'),
(5, 'Ben teşekkür ederim. Öğrenmeye devam!'),
(6, 'Görüşmek üzere! Kodlamaya devam.'),
(6, 'Hoşça kal, yine beklerim!'),
(7, 'Ben KiVra Kod Editörü''nün sohbet robotuyum. Python öğrenirken takıldığın yerlerde sana yardım etmek için buradayım.'),
(8, 'Python''un temel konularını anlatabilirim: print, input, değişkenler, if, döngüler, listeler, sözlükler, fonksiyonlar, dosyalar, modüller ve hata mesajları. Örneğin bana "for döngüsü" ya da "NameError" yazabilirsin.'),
(9, 'Tabii! Neyi merak ettiğini yaz: örneğin "listeler", "if nasıl kullanılır" ya da aldığın hatanın adı.'),
(9, 'Buradayım! Konuyu ya da hata mesajının en alt satırını yazarsan birlikte bakarız.'),
(10, 'Çalıştırdığında çıkan hata mesajının en alt satırını bana yazar mısın? Örneğin "NameError" ya da "SyntaxError". Birlikte bakalım.'),
(10, 'Önce hata mesajına bakalım: en alttaki satır hatanın adını söyler. O adı bana yazarsan ne anlama geldiğini anlatırım.'),
(11, 'Python, okuması kolay ve çok yönlü bir programlama dilidir. Oyunlardan web sitelerine, yapay zekâdan bilimsel hesaplamaya kadar pek çok yerde kullanılır. Öğrenmeye başlamak için harika bir seçim!'),
(12, 'Küçük adımlarla başla: önce print ve değişkenler, sonra if ve döngüler, ardından listeler ve fonksiyonlar. Soldaki yardım menüsündeki konuları sırayla dene ve her örneği editörde çalıştır.'),
(13, 'Her yeni şey başta zor gelir, ama Python öğrenmesi en kolay dillerden biridir. Her gün biraz pratik yapman yeter.'),
(14, 'Program, bilgisayara ne yapacağını adım adım söyleyen komutların listesidir. Programlama da bu komutları yazma işidir.'),
(15, 'Algoritma, bir problemi çözmek için izlenen adımların sırasıdır. Tıpkı bir yemek tarifi gibi: önce şunu yap, sonra bunu, en sonunda da şunu.'),
(16, 'Kod, bir programlama dilinde yazılmış komutlardır. Kodlama ise bu komutları yazarak bilgisayara bir iş yaptırmaktır. Editörde yazdığın her satır koddur!'),
(17, 'Sınıf (class), kendi veri türünü tanımlamanı sağlar: bir kalıp gibi düşün, o kalıptan istediğin kadar nesne üretebilirsin. Önce fonksiyonları rahat kullanmayı öğrenmeni, sınıflara sonra geçmeni öneririm.'),
(18, 'Python''da her şey bir nesnedir: sayılar, metinler, listeler... Her nesnenin bir tipi ve kendi metotları vardır. Örneğin "merhaba".upper() bir metin nesnesinin metodunu çağırır.'),
(19, 'lambda, tek satırlık küçük ve isimsiz bir fonksiyondur: kare = lambda x: x * x ve kare(3) sonucu 9 olur. Başta normal def fonksiyonları yeterlidir.'),
(20, 'None, "hiçbir değer yok" demektir. return yazılmayan bir fonksiyon None döndürür. Bir şeyin None olup olmadığını "if x is None:" ile kontrol edersin.'),
(21, 'len(), bir listenin, metnin ya da sözlüğün eleman sayısını verir. Örneğin len("kod") sonucu 3, len([5, 8]) sonucu 2 olur.'),
(22, '%1() sayı listeleriyle çalışır: sum toplamı, max en büyüğü, min en küçüğü verir. Dene: print(%1([3, 8, 5]))'),
(23, '%1() sayılarla çalışır: abs mutlak değeri verir (abs(-4) sonucu 4), round yuvarlar (round(2.7) sonucu 3, round(3.14159, 2) sonucu 3.14).'),
(24, 'enumerate, bir listeyi dolaşırken her elemanın sıra numarasını da verir: for i, harf in enumerate("abc"): print(i, harf)'),
(25, 'zip, iki listeyi yan yana dolaşmanı sağlar: for ad, not_ in zip(["Ali", "Ece"], [80, 95]): print(ad, not_)'),
(26, 'Liste üreteci, bir listeyi tek satırda oluşturmanın kısa yoludur: kareler = [x * x for x in range(5)] sonucu [0, 1, 4, 9, 16] olur.'),
(27, 'KiVra Kod Editörü, Python öğrenenler için hazırlanmış bir kod editörüdür. Kodunu yazar, çalıştırır, hatalarını Türkçe açıklamalarla görürsün. Ben de sohbet robotu olarak yanındayım.'),
(28, 'Terminal, bilgisayara yazıyla komut verdiğin penceredir. Kodunu çalıştırdığında program orada çalışır, print çıktıları ve input soruları orada görünür.'),
(29, 'Hata ayıklama, programdaki yanlışları bulup düzeltmektir. En basit yöntem, değişkenlerin değerlerini adım adım print ile yazdırıp nerede beklemediğin bir şey olduğuna bakmaktır.'),
(30, 'Dosyanı kaydetmek için üstteki menüde kaydetme komutunu kullan. Kaydedilmemiş değişiklikler olduğunda editör kapatmadan önce sana sorar.'),
(31, 'Kodunu çalıştırmak için üstteki menüdeki çalıştırma düğmesine bas. Program bir terminal penceresinde çalışır, bir hata olursa editörün altında listelenir.'),
(32, 'Ödevini senin yerine yapamam ama takıldığın yeri adım adım birlikte çözebiliriz. Neresi zor geliyor?'),
(33, 'Programcılar neden doğada yürüyüş yapmaz? Çünkü orada çok fazla "bug" var! 🐛'),
(33, 'Bilgisayar neden üşümüş? Çünkü pencereleri açık kalmış! 😄'),
(34, 'Seni güldürebildiysem ne mutlu bana! 😄'),
(35, 'Teşekkür ederim! Sen de harika bir öğrencisin.'),
(35, 'Çok naziksin! Birlikte daha da iyi olacağız.'),
(36, 'Üzgünüm, sana yardım edemediysem. Sorunu biraz farklı sözcüklerle yazar mısın? Örneğin konunun adını tek kelimeyle yazabilirsin.'),
(37, 'Ben bir programım, yaşım yok. Ama her gün yeni sorularla biraz daha büyüyorum!'),
(38, 'Bu editörün içinde, senin bilgisayarında yaşıyorum.'),
(39, 'Ben bir sohbet robotuyum. İnsan değilim ama Python konusunda sana eşlik etmeyi çok seviyorum.'),
(40, 'Seni bekliyordum! Bugün hangi konuyu çalışıyoruz?'),
(41, 'Sorun değil, bilmemek öğrenmenin ilk adımıdır. Merak ettiğin konuyu yaz, en baştan birlikte bakalım.'),
(42, 'Harika! Başka bir sorun olursa buradayım.'),
(42, 'Anlaştık. Bir sonraki adımda görüşürüz!'),
(43, 'Peki, sorun değil. İstediğin zaman yazabilirsin.'),
(44, 'Sana da iyi çalışmalar! Takıldığın yerde buradayım.'),
(45, 'Tanıştığımıza çok sevindim, %2! Bugün ne öğrenmek istersin?'),
(46, 'Sence %1, öyle mi? İlginç bir bakış açısı. Biraz daha anlatır mısın?'),
(47, 'Bu konuda fikrim şu: denemek her zaman en iyi öğretmendir. Kodu yaz, çalıştır ve ne olduğuna bak!'),
(48, '%1 neden sevmediğini merak ettim. Belki birlikte daha eğlenceli hâle getirebiliriz.'),
(49, '%1 sevmene çok sevindim!'),
(49, 'Ne güzel, %1 seviyorsun. Bunu bir Python programına da dökebiliriz!'),
(50, '%1 istemen çok güzel! Bunu nasıl yapacağımızı birlikte düşünelim. Biraz daha anlatır mısın?'),
(51, 'Hangi kısmını anlamadığını yazarsan daha basit anlatmaya çalışırım.'),
(52, 'Tabii, sor bakalım! Ne kadar küçük görünürse görünsün her soru değerlidir.'),
(53, 'and, or ve not mantıksal bağlaçlardır: and iki koşulun da doğru olmasını, or en az birinin doğru olmasını ister, not ise sonucu tersine çevirir. Örnek: if yas > 12 and yas < 18 ya da if not bitti. Ayrıntısı için bana "mantıksal" yaz.'),
(54, 'Bu bir SyntaxError: kodunda bir yazım kuralı bozulmuş. Eksik bir parantez, kapanmamış bir tırnak ya da satır sonunda unutulmuş iki nokta üst üste olabilir. Ayrıntılar için bana yalnızca "SyntaxError" yaz.'),
(55, 'Bu bir IndentationError: satır başındaki boşluklar uyuşmuyor. İki nokta üst üsteyle biten satırın altındaki satırları 4 boşluk içeri kaydır. Ayrıntılar için bana "girinti" yaz.'),
(56, 'Bu bir NameError: Python tanımadığı bir ad görmüş. Değişkenin ya da fonksiyonun adını doğru yazdığından ve onu kullanmadan önce tanımladığından emin ol. Ayrıntılar için bana yalnızca "NameError" yaz.'),
(57, 'Bu bir TypeError: birbirine uymayan türleri bir arada kullanmışsın, örneğin bir metinle bir sayıyı toplamak gibi. Gerekirse str() ya da int() ile çevir. Ayrıntılar için bana yalnızca "TypeError" yaz.'),
(58, 'Bu bir IndexError: listede olmayan bir sıra numarası istemişsin. Unutma, ilk elemanın indeksi 0, sonuncununki len(liste) - 1''dir. Ayrıntılar için bana yalnızca "IndexError" yaz.'),
(59, 'Bu bir KeyError: sözlükte olmayan bir anahtar istemişsin. Anahtarın yazımını kontrol et ya da get() kullan. Ayrıntılar için bana yalnızca "KeyError" yaz.'),
(60, 'Bu bir ValueError: türü doğru ama değeri uygun olmayan bir şey vermişsin, örneğin int("abc") gibi. Ayrıntılar için bana yalnızca "ValueError" yaz.'),
(61, 'Bu bir ZeroDivisionError: bir sayıyı sıfıra bölmeye çalışmışsın. Bölmeden önce bölenin sıfır olup olmadığına bak.'),
(62, 'Bu bir içe aktarma hatası: istediğin modül bulunamadı. Adını doğru yazdığından emin ol, hazır bir paketse pip ile kur. Ayrıntılar için bana "pip" yaz.'),
(63, 'Bu bir FileNotFoundError: açmak istediğin dosya o yerde yok. Dosyanın adını, uzantısını ve hangi klasörde olduğunu kontrol et. Ayrıntılar için bana "dosya okuma" yaz.'),
(64, 'Bu bir AttributeError: bir değerde olmayan bir metodu ya da özelliği kullanmışsın. Örneğin listelerin upper() metodu yoktur. Metodun adını ve değerin tipini kontrol et.'),
(65, 'Gülümsemen bana da moral verdi :)'),
(65, 'Sen gülünce ben de gülüyorum :D'),
(66, 'Bu kadar komik olan ne? Ben de gülmek istiyorum xD'),
(67, 'Göz kırpmanı anladım ;)'),
(68, 'Ben de seni seviyorum <3 Hadi bu güzel enerjiyle biraz kod yazalım!'),
(69, 'Üzülme, kırık kalpler de onarılır. Biraz kod yazmak iyi gelebilir.'),
(70, 'Canını sıkan bir şey mi var? :( Kodunla ilgiliyse birlikte bakabiliriz.'),
(71, 'Üzülme, birlikte çözeriz! Hata mesajını bana yazar mısın?'),
(72, 'Sakin ol, derin bir nefes al. Hata mesajları sinir bozucu olabilir ama hepsinin bir çözümü var.'),
(73, 'Şaşırdın mı? :O Python bazen şaşırtıcı olabilir, ama hep bir mantığı vardır.'),
(74, 'Düşünüyor musun? Takıldığın yeri yaz, birlikte düşünelim.'),
(75, 'Merhaba o/ Hoş geldin!'),
(76, 'Ne kadar masum bir yüz :) Bugün ne öğreniyoruz?'),
(77, 'Bir yaramazlık mı planlıyorsun? Umarım bir oyun kodluyorsundur ;)'),
(78, 'Sessizlik... Bir şey mi düşünüyorsun? Sorunu yazabilirsin.'),
(79, 'Yorulduysan biraz dinlen. Dinlenmiş bir zihin hataları daha çabuk bulur.'),
(80, 'Çok havalısın! Şimdi bu havayı koduna da taşıyalım.'),
(81, 'Şakacı bir ruh hâlindesin :P'),
(82, 'Anlaşıldı!'),
(83, 'Umarım iyisindir! Kendine iyi bak, kod bekleyebilir.'),
(84, 'Miyav! Kedileri ben de çok severim.'),
(86, '%1 arasındaki farkı merak etmen çok iyi. Her birini ayrı ayrı sorarsan ikisini de örnekle anlatırım.'),
(85, 'Hangi konuda örnek istersin? Konunun adını yaz, örneğin "for döngüsü", "liste" ya da "sözlük". Her konuda sana küçük örnekler gösteririm.'),
(87, '%1 için önce küçük bir örnekle başlamak iyi olur. Konuyu tek kelimeyle yazarsan (örneğin "liste" ya da "döngü") sana anlatabilirim.'),
(88, '%1 hakkında bildiğim bir şey bulamadım. Soldaki yardım menüsüne göz atabilir ya da konuyu tek kelimeyle yazabilirsin.'),
(89, '%1 hakkında henüz bir şey bilmiyorum. Sorunu başka sözcüklerle yazarsan yardımcı olmaya çalışırım.'),
(90, '%1 hakkında henüz bir bilgim yok. Soldaki yardım menüsünde aradığın konu olabilir, ya da bana "döngü", "liste", "fonksiyon" gibi bir konu adı yazabilirsin.'),
(91, 'Güzel bir soru! Tam anlayamadım ama konuyu tek kelimeyle yazarsan (örneğin "döngü", "liste", "fonksiyon") yardımcı olabilirim.'),
(92, 'Hangi kısmı anlamadın? Konunun adını ya da takıldığın satırı yazarsan başka bir yoldan anlatmayı denerim.'),
(92, 'Hiç sorun değil, herkes ilk seferde anlamaz. Konunun adını yaz, bu kez daha küçük adımlarla anlatayım.'),
(93, 'Teşekkür ederim! Asıl sen harikasın, böyle devam et.'),
(93, 'Sevindim! Öğrendiklerini küçük bir programla denersen daha da iyi pekişir.'),
(94, 'Anlıyorum, bazen kod inatçı olabilir. Biraz mola verip hata mesajının son satırını bana yazarsan birlikte bakalım.'),
(94, 'Pes etmek yok! Her programcı hata yapar. Takıldığın yeri ya da hatanın adını yaz, adım adım çözelim.'),
(95, 'Güle güle! Kod yazmaya devam et, yine beklerim.'),
(95, 'Hoşça kal! Aklına bir soru takılırsa buradayım.'),
(96, 'Ben teşekkür ederim! Başka bir sorun olursa yazman yeterli.'),
(96, 'Rica ederim, birlikte öğrenmek çok güzel.'),
(97, 'Elbette! Hangi konudan örnek istediğini yazar mısın? Örneğin "for örneği" ya da "liste örneği". Soldaki menüde de her konunun hazır örnekleri var.'),
(97, 'Soldaki menüde her konu için editöre sürükleyebileceğin örnekler var. Bana konunun adını yazarsan orada da anlatırım.');

INSERT INTO Reflections (ReflectionKey, ReflectionValue) VALUES
('ben', 'sen'),
('sen', 'ben'),
('benim', 'senin'),
('senin', 'benim'),
('bana', 'sana'),
('sana', 'bana'),
('beni', 'seni'),
('seni', 'beni'),
('bende', 'sende'),
('sende', 'bende'),
('benden', 'senden'),
('senden', 'benden'),
('bence', 'sence'),
('sence', 'bence'),
('biz', 'siz'),
('siz', 'biz'),
('bizim', 'sizin'),
('sizin', 'bizim'),
('bize', 'size'),
('size', 'bize'),
('kendim', 'kendin'),
('kendin', 'kendim'),
('kodum', 'kodun'),
('kodun', 'kodum'),
('programım', 'programın'),
('programın', 'programım'),
('adım', 'adın'),
('adın', 'adım');

-- ------------------------------------------------------------ the editor
-- What a learner asks about the editor itself: saving, opening, running,
-- the error list, the marks in the text, the cloud, the teacher, exams,
-- packages and settings. The names of menus, buttons and keys are the ones
-- the program shows; tests/tst_chatbot_editorhelp.cpp holds them to it.

INSERT INTO Dialogs (Id, Dialog, DialogKeyword) VALUES
(300, '.Programını kaydetmek için üstteki şeridin <b>Dosya</b> sekmesinde <b>Kaydet</b> düğmesine bas ya da <b>Ctrl+S</b> tuşlarına bas. Dosya ilk kez kaydediliyorsa bir pencere açılır: bir ad yaz (örneğin <i>ilk.py</i>) ve onayla. Sonuna .py yazmasan da editör ekler. Kayıt bitince sekmenin adındaki <b>*</b> kaybolur, en alttaki durum çubuğunda da dosyanın yolu ve <i>kaydedildi</i> yazısı görünür. Ne merak ediyorsun?;kaydettiğim dosyanın yeri | başka isimle kaydetmek | kaydetmeden kapatırsam
..Kaydetme penceresi seni <b>KivraKutu</b> klasörüne götürür. Bu klasör belgeler klasörünün içindedir (Türkçe kurulu bir bilgisayarda <i>Belgeler/KivraKutu</i>). Klasör yoksa editör onu kendisi oluşturur. Klasörü açmak için şeridin <b>Bulut</b> sekmesindeki <b>Kivra Kutu</b> düğmesine bas. Dosyanın tam yolu, kaydettiğin anda durum çubuğunda da yazar.;
..Aynı programı başka bir adla saklamak için <b>Farklı Kaydet</b> düğmesine bas ya da <b>Ctrl+Shift+S</b> tuşlarına bas ve yeni bir ad yaz. Sekme artık yeni dosyayı gösterir, eski dosya olduğu gibi kalır.;
..Kaydedilmemiş bir sekmeyi kapatırken editör <i>Dosya Kaydedilmedi</i> yazan bir kutuyla şimdi kaydetmek isteyip istemediğini sorar. <b>Evet</b> dersen önce kaydeder, sonra kapatır. <b>Hayır</b> dersen son kayıttan sonra yazdıkların kaybolur, emin değilsen <b>Evet</b>''i seç. Sekmenin adının sonunda <b>*</b> varsa o dosyada kaydedilmemiş değişiklik var demektir.;
', 'kaydet kaydetmek kaydetme kaydetmeyi kaydetmeden kaydetmiyor kaydedi kaydedil kaydede kayded kaydederim kaydedeyim kaydedebilir kaydedemiyorum kaydedemiyom kaydedemedim kaydedilmiyor kaydedilmedi kaydedildi kaydediyorum kaydedicem kaydedecek kaydedeceğim kaydettim kaydettik kaydettiğim kaydettigim kaydettiğimi save kivrakutu dosyamı dosyamın dosyam'),

(301, '.Daha önce kaydettiğin bir programı açmak için şeridin <b>Dosya</b> sekmesinde <b>Aç</b> düğmesine bas ya da <b>Ctrl+O</b> tuşlarına bas. Pencere <b>KivraKutu</b> klasöründe açılır: dosyanı seç ve aç. Dosya yeni bir sekmede açılır. Ne yapmak istersin?;son kullanılan dosyalar | sekmeyi kapatmak | listede görünmeyen dosya
..<b>Son Kullanılan Dosyalar</b> düğmesi (<b>Ctrl+H</b>) en son açtığın ve kaydettiğin dosyaları listeler, birine tıklaman yeterli. Programı açtığında gelen başlangıç sayfasının sağında da aynı dosyalar durur. Silinmiş ya da yeri değişmiş bir dosyayı seçersen onu listeden çıkarmak isteyip istemediğin sorulur.;
..Bir sekmeyi kapatmak için sekmenin adının yanındaki çarpıya bas ya da <b>Ctrl+W</b> tuşlarına bas. Kaydedilmemiş bir sekmede editör önce kaydetmek isteyip istemediğini sorar.;
..Aç penceresi yalnızca Python dosyalarını (<i>.py</i>) gösterir. Dosya okunamazsa nedeni en alttaki durum çubuğunda birkaç saniye yazar. Bir sınav sürerken başka dosya açılamaz, editör <i>Aktif Sınavınız varken yeni pencere açamazsınız</i> der.;
', 'açamıyorum açamadım açabilirim açarım açıcam açayım açtığım açtım açacağım kullanılan kaydettiğim kaydettigim açtık açacak kaydettik'),

(302, '.Yeni, boş bir sayfa açmak için şeridin <b>Dosya</b> sekmesindeki <b>Yeni</b> düğmesine bas ya da <b>Ctrl+N</b> tuşlarına bas. <b>Program*</b> adında boş bir sekme açılır. Adın sonundaki <b>*</b> sayfanın henüz kaydedilmediğini gösterir. Beyaz alana tıklayıp yazmaya başlayabilirsin. Sonra ne yapalım?;ilk çalıştırma denemesi | yeni sayfa açılmıyor
..Boş sayfaya <b>print("Merhaba")</b> yaz ve <b>F12</b> tuşuna bas: editör bir ad sorar, kaydeder ve programı çalıştırır. Programı açtığında gelen başlangıç sayfasındaki <b>Örnek Uygulama</b> da ekrana "Merhaba Dünya" yazan küçük bir program hazırlar.;
..Bir sınav sürerken yeni sayfa açılamaz, editör <i>Aktif Sınavınız varken yeni pencere açamazsınız</i> der. Cevabının hepsini sınavın sekmesine yaz.;
', 'sayfa sayfayı sayfası sayfalar'),

(303, '.Programını çalıştırmak için pencerenin sağ üst köşesindeki yeşil, yuvarlak <b>Çalıştır</b> düğmesine bas ya da <b>F12</b> tuşuna bas. Editör önce programını kaydeder (adı yoksa bir ad sorar), sonra bir terminal penceresi açılır ve programın orada çalışır. Aynı anda editör kodunu hatalara karşı denetler. Bir hata bulursa altta <b>Hata Listesi</b> açılır. Ne merak ediyorsun?;terminal penceresini bulmak | terminale cevap yazmak | çalıştırılamaz uyarısı | yorumlayıcıyı başlatmak
..Programın çıktısı, yani print ile yazdırdıkların, açılan terminal penceresinde görünür, editörün içinde değil. Pencereyi göremiyorsan başka pencerelerin arkasında kalmış olabilir. Program bir hatayla durursa Python''un hata mesajı da orada yazar, editör o hatayı hata listesinde Türkçe açıklar.;
..Programın <b>input()</b> ile bir şey soruyorsa terminal penceresi senin cevabını bekler: imleç yanıp söner ve program orada durur. Cevabını o pencereye yaz ve <b>Enter</b> tuşuna bas. Editörün içine ya da bana yazdığın cevap programına gitmez.;
..<i>Dosya adı olmadan çalıştırılamaz!</i> uyarısı, kaydetme penceresinde bir ad vermeden vazgeçtiğinde çıkar: program ancak bir dosyaya kaydedildikten sonra çalışır. Yeniden <b>F12</b> tuşuna bas, pencerede bir ad yaz ve kaydet.;
..Şeridin <b>Dosya</b> sekmesindeki <b>Python Yorumlayıcıyı Başlat</b> düğmesi (<b>F10</b>) bir terminalde Python yorumlayıcısını açar. Orada yazdığın her satır hemen çalışır: <b>2 + 3</b> yazıp Enter tuşuna basarsan 5 görürsün.;
', 'çalıştır çalıştırmak çalıştırma çalıştırmayı çalıştırırım çalıştırıyorum çalıştıramıyorum çalıştıramadım çalıştırınca çalıştırdım çalıştırdığımda çalıştırabilirim çalıştırcam çalıştırılamaz çalıştırılmıyor run f12 terminal terminalde terminali çalıştırdık'),

(304, '.Programın, çalıştırınca açılan terminal penceresinde çalışır. Onu durdurmak için o pencereye tıkla ve <b>Ctrl+C</b> tuşlarına bas. Bu şekilde durdurulan bir çalışma hata sayılmaz. Terminal penceresini kapatmak da programı bitirir. Hangi durumdasın?;terminal kapanmıyor | cevap bekleyen pencere
..<b>Ctrl+C</b> tuşlarına basmadan önce terminal penceresine tıkladığından emin ol, tuşlar ancak o zaman programa gider. Program yine durmazsa terminal penceresini köşesindeki çarpıyla kapat. Hiç durmayan bir program çoğunlukla sonsuz bir döngüdedir. Bana <b>while</b> yazarsan döngünün kurallarını anlatırım.;
..Program bir <b>input()</b> satırına geldiyse durmuş gibi görünür ama aslında senin cevabını bekler. Terminal penceresine cevabını yaz ve <b>Enter</b> tuşuna bas.;
', 'durduramıyorum durduramadım durdururum kapanmıyor kapatamıyorum takıldı takılıyor takılı dondu donuyor donmuş kilitlendi ctrl'),

(305, '.Programını çalıştırdığında bir hata bulunursa editörün altında <b>Hata Listesi</b> açılır ve kısa bir uyarı sesi duyulur. Listenin sütunları hatanın Türkçe açıklamasını (<b>Hata Mesajı</b>), dosyanın adını (<b>Dosya</b>) ve satırın numarasını (<b>Satır</b>) gösterir. Ne yapmak istersin?;listeden satıra gitmek | listeyi kapatmak | robotla konuşmak
..Listede bir hataya tıkla: editör o satıra gider ve satırın altını kırmızıyla çizer. Satır numarası, editörün solundaki numaralarla aynıdır. Listenin en üstündeki hatadan başla, çoğu zaman ilk hata sonrakilerin de sebebidir.;
..Listeyi kapatmak için sağ üstteki <b>×</b> düğmesine bas. Hatalar düzelmeden kapatırsan programı bir sonraki çalıştırışında yeniden görünürler. Hata kalmadığında liste kendiliğinden kapanır.;
..Çalıştırmadan sonra ben de hataları seninle tek tek konuşmayı teklif ederim: <b>Evet</b>''e basarsan her hatayı anlatır ve bir düzeltme öneririm. Hatanın adını (örneğin <b>NameError</b>) bana yazarsan da ne anlama geldiğini anlatırım.;
', 'listesi listesini listesinde listelenir listeleniyor listeleri sesi ses sesli konsol'),

(306, '.Editör metnin üstünde birkaç işaret gösterir. Kalın kırmızı çizgi: hata listesinde tıkladığın hatanın satırı, o satırda bir tuşa basınca kaybolur. Yeşil kutular: yardım sayfası olan Python sözcükleri, örneğin print ya da for. Birine tıklarsan o sözcüğün yardım sayfası açılır. Sekmenin adındaki <b>*</b> ise kaydedilmemiş değişiklik demektir. Başka neyi anlatayım?;soldaki numaralar | numaranın yanına tıklamak
..Soldaki gri sütundaki sayılar satır numaralarıdır. Hata listesi ve Python''un hata mesajları hatanın yerini bu numaralarla söyler: <i>line 3</i>, 3. satır demektir.;
..Satır numarasının yanına tıklarsan o satıra bir işaret konur ve altta <i>Hata ayıklayıcı atandı</i> yazar. Aynı yere yeniden tıklarsan işaret silinir ve <i>Hata Ayıklayıcı Silindi</i> yazar.;
', 'çizgi çizgisi çizili kırmızı yeşil kutu kutular kutucuk kutucuklar numarası numaraları renkli'),

(307, '.Programını çalıştırdığında hata bulunursa ben kaç hata olduğunu söyler ve yardım etmeyi teklif ederim. <b>Evet</b>''e basınca hatayı anlatırım: yeşil yazıyla önerdiğim düzeltilmiş satırı, altında da doğru yazılmış benzer satırlardan örnekler gösteririm. Sonra ne yapacaksın?;öneriyi uygulamak | öneriyi reddetmek | robot hiç önermiyor
..<b>Hatalı Satırı Düzelt</b> düğmesine bas: önerdiğim satır editörde hatalı satırın yerine yazılır, satır başındaki girinti olduğu gibi kalır. Sonra dosya kaydedilmemiş olur, programı yeniden çalıştırdığında editör önce kaydeder. Öneri her zaman doğru olmayabilir, uygulamadan önce oku.;
..<b>Hatalı Satırı Düzeltme</b> düğmesine bas: satır olduğu gibi kalır, başka hata varsa sıradakine geçerim. Öneriyi hazırladıktan sonra satırı sen değiştirdiysen düzeltmeyi yazmam ve bunu sana söylerim, böylece yazdıkların kaybolmaz.;
..Şeridin <b>Ayarlar</b> sekmesindeki <b>Ayarlar</b> düğmesine bas (<b>F9</b>) ve <b>Hata düzeltme için sohbet robotunu kullan</b> satırındaki kutuyu işaretle, sonra <b>TAMAM</b> düğmesine bas. Değişiklik, editörü kapatıp yeniden açtığında geçerli olur.;
', 'düzelt düzeltmek düzeltme düzeltsin düzeltiyor düzeltmiyor düzeltir düzeltebilir öneri önerisi öneriyi önerdiği önerilen önersin önermiyor hatalı satırı satırım yeşil önerdik'),

(308, '.Editördeki yazıyı hemen büyütmek için şeridin <b>Dosya</b> sekmesindeki <b>Yakınlaştır</b> düğmesine bas ya da <b>Ctrl++</b> tuşlarına bas. Küçültmek için <b>Uzaklaştır</b> ya da <b>Ctrl+-</b>. Bu yalnızca açık sekmedeki yazıyı büyütür, ayarlar değişmez. Kalıcı olarak değiştirmek ister misin?;kalıcı yazı boyutu | menülerin yazısı
..Şeridin <b>Ayarlar</b> sekmesinde <b>Ayarlar</b> düğmesine bas (<b>F9</b>). <b>Kod Yazı Tipi ve Boyutu</b> satırının sonundaki <b>Değiştir</b> bağlantısına tıkla, açılan pencerede bir boyut seç ve onayla. Sonra <b>TAMAM</b> düğmesine bas. Yeni boyut, editörü kapatıp yeniden açtığında geçerli olur.;
..Pencerelerin, menülerin ve kutuların yazısı için aynı pencerede <b>Editör Yazı Tipi ve Boyutu</b> satırındaki <b>Değiştir</b> bağlantısını kullan. Bu da editörü yeniden açtığında geçerli olur.;
', 'yakınlaştır yakınlaştırmak yakınlaştırma uzaklaştır uzaklaştırmak uzaklaştırma zoom büyüt büyütmek büyütme büyütebilir büyütemiyorum küçült küçültmek küçültme boyut boyutu boyutunu boyutları font fontu punto yazı yazıyı yazılar yazıları yazılari yazıyi göremiyorum okunmuyor'),

(309, '.KiVra Kod Editörü''nde karanlık (koyu) bir tema yok: editörün renkleri ve arka planı ayarlardan değiştirilemez. Değiştirebileceğin şey yazı tipi ve boyutudur. Ne işine yarar?;yakınlaştırma düğmesi | ayarlar penceresi
..Yazıyı hemen büyütmek için <b>Yakınlaştır</b> (<b>Ctrl++</b>), küçültmek için <b>Uzaklaştır</b> (<b>Ctrl+-</b>) düğmesini kullan. Kalıcı bir boyut için <b>Ayarlar</b> (<b>F9</b>) penceresindeki <b>Kod Yazı Tipi ve Boyutu</b> satırına bak.;
..<b>Ayarlar</b> penceresinde yazı tipleri ve boyutları, Tab tuşunun genişliği, benim hata açıklamalarım ve kullanım ile sınav verilerinin kaydı var. Bana <b>ayarlar</b> yazarsan ayrıntısını anlatırım.;
', 'tema temayı teması temalar karanlık karanlik koyu siyah siyaha arka arkaplan arkaplanı plan planı renk renkleri renkler rengi rengini dark mod modu modda beyaz göz gözüm yoruluyor'),

(310, '.Birkaç satırı yorum satırı yapmak için imleci bir satıra koy ya da satırları seç, sonra <b>Ctrl+K</b> tuşlarına bas. Editöre sağ tıklayınca açılan menüdeki <b>Yorum işareti ekle/sil</b> de aynı işi yapar. Satırların başına <b>#</b> eklenir ve Python onları çalıştırmaz. Sonra?;kısayolla işareti kaldırmak | geçici olarak susturmak
..Aynı satırları seçip yeniden <b>Ctrl+K</b> tuşlarına basarsan <b>#</b> işaretleri kaldırılır ve satırlar yeniden çalışır.;
..Yorumlar programına not düşmek ya da bir satırı silmeden bir süre devre dışı bırakmak içindir. Bana yalnızca <b>yorum</b> yazarsan yorum yazmayı anlatırım.;
', 'kısayol kısayolu kısayolla seçili seçtiğim seçip devre dışı seçtik'),

(311, '.Pencerenin sol kenarında resimli konu düğmeleri var: <b>Temel Kavramlar</b>, <b>Değişkenler ve Tipler</b>, <b>Koşullar</b>, <b>Döngüler</b>, <b>Fonksiyonlar</b>, <b>Veri Yapıları</b>, <b>Dosyalar</b>, <b>Modüller</b>, <b>Turtle</b> ve <b>Örnek Programlar</b>. Birine tıklayınca başlıkları açılır, alt başlıkları açınca en altta sarı kutularda örnek kodlar çıkar. Ne yapmak istersin?;parçayı editöre sürüklemek | konunun sayfasını açmak | kullanım kılavuzu
..Önce <b>Yeni</b> (<b>Ctrl+N</b>) ile boş bir sekme aç. Sarı kutudaki örneğin üzerine gel, farenin sol tuşunu basılı tut ve örneği editöre sürükleyip bırak. Sonra <b>F12</b> tuşuyla çalıştırıp ne yaptığını gör. <b>Turtle</b> ve <b>Örnek Programlar</b> örnekleri yalnızca boş bir sayfaya bırakılabilir.;
..Başlıkların sağındaki yeşil <b>?</b> işaretine tıkla: o konuyu anlatan yardım sayfası bir pencerede açılır. Kodundaki yeşil kutulu sözcüklere tıklamak da o sözcüğün yardım sayfasını açar.;
..Editörün kullanım kılavuzu şeridin <b>Yardım</b> sekmesindedir: <b>Yardım</b> düğmesine bas (bu sekmedeyken <b>F1</b>). Sol üst köşedeki logoya tıklamak da kılavuzu açar. <b>Kivra Hakkında</b> düğmesi (<b>F2</b>) program hakkındaki bilgileri gösterir.;
', 'menü menüsü menüsünü menüdeki menüden soldaki snippet sürükle sürüklemek sürükleme sürükleyince sürükleyemiyorum sarı kılavuz kılavuzu kilavuz f1'),

(312, '.Hesabınla ilgili her şey pencerenin sağ üst köşesindeki kullanıcı resmindedir. Resme tıklayınca küçük bir panel açılır. Oturum açmadıysan orada <b>Kayıt Ol</b> ve <b>Oturum Aç</b> düğmeleri vardır. Oturum açmak için <b>Oturum Aç</b> düğmesine bas, e-posta adresini ve şifreni yaz, <b>Giriş Yap</b> düğmesine bas. Neyi merak ediyorsun?;yeni hesap açmak | oturumu kapatmak | şifremi unuttum | sunucuya ulaşılamıyor
..Paneldeki <b>Kayıt Ol</b> düğmesine bas. Açılan pencerede adını, soyadını, e-posta adresini ve iki kez aynı şifreyi yaz, sonra <b>Kayıt Ol</b> düğmesine bas. Hesabın açılınca bir kutu seni tebrik eder. Kayıt olmak oturumu kendiliğinden açmaz: ardından <b>Oturum Aç</b> ile giriş yap.;
..Paneldeki <b>Çıkış Yap</b> düğmesine bas. Oturum açıkken programı kapatırsan bir sonraki açılışta oturumun kendiliğinden açılır. Okulda ya da paylaşılan bir bilgisayarda işin bitince çıkış yapmayı unutma.;
..Editörde şifre yenileme bölümü yok. Şifreni hatırlamıyorsan öğretmenine danış.;
..Oturum açmak ve kayıt olmak için bilgisayarın internete bağlı olmalı. Sunucu yanıt vermezse program bunu bir kutuyla söyler. <b>Tamam</b> de, yazdıkların yerinde durur. Biraz bekleyip <b>Giriş Yap</b> düğmesine yeniden bas. Sorun sürerse öğretmenine haber ver.;
', 'oturum oturumu oturumum kayıt kaydol kaydolmak üye üyelik hesap hesabı hesabım hesabımı hesabımla hesaba eposta mail çıkış sunucu sunucuya internet bağlantı sunuç'),

(313, '.Bulut, programlarının sunucuda saklanan kopyasıdır: okulda yüklediğin bir programı evde, kendi hesabınla oturum açtığın başka bir bilgisayarda geri indirebilirsin. Bulut komutları şeridin <b>Bulut</b> sekmesindedir ve oturum açmış olmanı ister. Programını yüklemek için <b>Buluta Gönder</b> düğmesine bas. Kaydedilmemişse editör bir ad sorar ve dosyayı önce <b>KivraKutu</b> klasörüne kaydeder. Sonra?;buluttan indirmek | buluttan silmek | kivra kutu düğmesi
..<b>Buluttan İndir</b> düğmesine bas: buluttaki dosyalarının listesi açılır. Bir dosyaya tıkla ve <b>Dosyayı Aç</b> düğmesine bas. Dosya <b>KivraKutu</b> klasörüne indirilir ve yeni bir sekmede açılır. Klasörde aynı adlı bir dosya varsa önce sorulur: <b>Evet</b> dersen bilgisayarındaki dosyanın yerine buluttaki geçer.;
..<b>Buluttan İndir</b> ile listeyi aç, dosyayı seç ve <b>Dosyayı Sil</b> düğmesine bas. Emin olup olmadığın sorulur. <b>Evet</b> dersen yalnızca buluttaki kopya silinir, bilgisayarındaki dosya yerinde kalır.;
..<b>Kivra Kutu</b> düğmesi, programlarının durduğu <b>KivraKutu</b> klasörünü dosya yöneticisinde açar. Kaydettiğin ve buluttan indirdiğin dosyalar buradadır.;
', 'bulut buluta buluttan bulutta buluttaki bulutu bulutum yükle yüklemek yükledim yüklediğim yükleyemiyorum yüklenmiyor indir indirmek indiremiyorum indirdiğim evde eve evdeki kivrakutu kivra yükledik indirdik'),

(314, '.Ödevini öğretmenine göndermek için programını aç ve şeridin <b>Bulut</b> sekmesindeki <b>Öğretmene Gönder</b> düğmesine bas. Editör dosyanın son hâlini kaydeder (adı yoksa önce bir ad sorar) ve göndermeden önce hangi dosyanın gideceğini söyleyip sorar. <b>Evet</b> dersen dosya öğretmenine gider. Bunun için oturum açmış olman gerekir. Ne merak ediyorsun?;gönderildiğini anlamak | yeniden göndermek | okul seçilmemiş uyarısı
..Gönderme başarılı olursa <i>… adlı dosya öğretmene gönderildi.</i> yazan bir kutu çıkar. Bu kutu çıkmadıysa ödevin gitmemiştir: çıkan uyarıyı oku, internet bağlantına bak ve yeniden dene. Öğretmeninin ödevi açıp açmadığını editör göstermez.;
..Gönderdiğin bir dosyayı editörden geri alamazsın. Ödevini düzelttiysen <b>Öğretmene Gönder</b> düğmesine yeniden basıp son hâlini gönderebilirsin. Hangisine bakılacağını öğretmenine sor.;
..Göndermek için hesabında okulun ve öğretmenin seçili olmalı. Editör bunları bulamazsa sana bir adres gösterir: o adreste öğrenci olarak giriş yap, okulunu ve öğretmenini seç, sonra yeniden gönder.;
', 'hoca hoç hocaya hocama hocam hocamın teslim teslimi gönder göndermek gönderme gönderirim gönderemiyorum gönderemedim gönderdim gönderdiğim gönderilmedi yolla yollamak yolladım ilet iletmek okul okulum okulumu gönderdik'),

(315, '.Oturum açtığında sağ üst köşede, kullanıcı resminin yanında sınav rozeti görünür. Üstündeki sayı şu an girebileceğin sınavların sayısıdır. Rozete tıkla ve <b>Sınavlarınız</b> listesinden sınavını seç: sınav penceresi açılır. Süre, turuncu <b>Sınavı Başlat</b> düğmesine basıp onayladığında işlemeye başlar. Ne merak ediyorsun?;sınav başlamıyor | süre bitince | sınavı teslim etmek | pencereyi kapatırsam
..Başlatmadan önce editörde yalnızca bir sekme açık olmalı ve o sekme boş olmalı, fazla sekmeleri kapat. <b>Ayarlar</b> (<b>F9</b>) penceresinde <b>Sınav Verilerini Kaydet</b> de işaretli olmalı, yoksa sınav açılmaz. Sınavı başlatmak geri alınamaz, hazır olduğunda <b>Evet</b> de.;
..Kalan süren ekranın köşesindeki küçük sayaçta yazar. Sayacı fareyle sürükleyip başka yere taşıyabilirsin. Süre biterse sınav sana sormadan teslim edilir: o ana kadar yazdıkların öğretmenine gider.;
..Cevabını ana penceredeki sınav sekmesine yaz. Programını sınavda da çalıştırıp deneyebilirsin. Hazır olunca sınav penceresindeki yeşil <b>Sınavı Gönder</b> düğmesine bas ve <b>Evet</b> de. Cevabın <b>KivraKutu</b> klasörüne sınavın adıyla kaydedilir ve sınav kaydıyla birlikte öğretmenine gider. Gönderilemezse sınav penceresi açık kalır, yeniden gönder.;
..Sınav penceresini kapatmak sınavı bitirir. Editör önce sorar, <b>Hayır</b> dersen sınav sürer. Sınav bitene kadar editörü ve sınavın sekmesini kapatma. Sınav sırasında yeni sekme ya da başka dosya açamazsın. Bastığın tuşlar ve yaptığın işlemler sınav kaydına yazılır.;
', 'sınav sınavı sınavım sınava sınavda sınavın sınavlar sınavlarım sınavlarımı sinav exam quiz rozet rozeti'),

(316, '.Python''la birlikte gelmeyen kütüphanelere paket denir, pygame ya da numpy gibi. Kurmak için şeridin <b>Ayarlar</b> sekmesindeki <b>Paket Yöneticisi</b> düğmesine bas (<b>F8</b>). Soldaki <b>Paket Listesi</b> kurulu paketleri gösterir. Üstteki kutuya paketin tam adını yaz ve <b>Enter</b> tuşuna ya da <b>PyPI''dan Paket Bul</b> düğmesine bas. Paket bulunursa sağda bilgileri çıkar. <b>Kur</b> düğmesine bas, kurulum bitince <i>Kurulum Başarı ile Tamamlandı.</i> yazar. Sonra?;yöneticiden kaldırmak | kurulum başarısız | kurulan paketi denemek
..Kurulu bir paketi listeden seçersen düğmenin adı <b>Kaldır</b> olur, basınca paket kaldırılır. <b>Sürüm Numarası Seç</b> listesinden başka bir sürüm seçip <b>Güncelle</b> düğmesine basarsan o sürüm kurulur.;
..Paket kurmak için internet bağlantısı gerekir. Okul bilgisayarlarında paket kurma iznin olmayabilir, öyleyse öğretmenine danış. <i>Paket Bulunamadı!</i> yazıyorsa paketin adını yanlış yazmışsındır, tam adını yaz.;
..Kurduktan sonra paketi programının başında <b>import</b> ile al, örneğin <b>import pygame</b>. <b>ModuleNotFoundError</b> alırsan paket kurulu değildir ya da adı yanlış yazılmıştır. Bana <b>pip</b> yazarsan terminalden kurmayı da anlatırım.;
', 'paket paketi paketler paketleri paketini yönetici yöneticisi yöneticisini kuramıyorum kuramadım kurulmuyor kurdum kurduğum yükle yüklemek yükleyemiyorum indir indirmek pygame numpy pandas f8 kurduk yönetiç'),

(317, '.Ayarlar için şeridin <b>Ayarlar</b> sekmesindeki <b>Ayarlar</b> düğmesine bas ya da <b>F9</b> tuşuna bas: <b>Editör Ayarları</b> penceresi açılır. Orada <b>Editör Yazı Tipi ve Boyutu</b>, <b>Kod Yazı Tipi ve Boyutu</b>, Tab tuşunun genişliği, <b>Hata düzeltme için sohbet robotunu kullan</b>, <b>Kullanım Verilerini Kaydet</b> ve <b>Sınav Verilerini Kaydet</b> var. Değiştirdikten sonra <b>TAMAM</b> düğmesine bas. Değişiklikler editörü yeniden başlattığında geçerli olur. Hangisini anlatayım?;tab tuşu genişliği | kullanım verileri | sınav verileri
..Tab tuşuna bastığında satırın kaç boşluk içeri gireceğini söyler, 2 ile 10 arasında. Python''da genellikle 4 kullanılır.;
..<b>Kullanım Verilerini Kaydet</b> işaretliyse programı nasıl kullandığın (bastığın düğmeler, çalıştırmalar, hatalar) kayda geçer. <b>Tüm Verileri Sil</b> bağlantısı bu kayıtları siler.;
..<b>Sınav Verilerini Kaydet</b>, sınav sırasında yaptıklarının kaydıdır. Sınava girebilmen için işaretli olmalı.;
', 'ayar ayarlar ayarları ayarlardan ayarlarda ayarı ayarlamak ayarla seçenek seçenekler tercih tercihler f9 genişliği genişlik'),

(318, '.Kodunda bir kelime aramak için şeridin <b>Dosya</b> sekmesindeki <b>Bul & Değiştir</b> düğmesine bas ya da <b>Ctrl+F</b> tuşlarına bas. <b>Bul</b> sayfasında <b>Aranacak Kelime</b> kutusuna aradığını yaz. Editör ilk eşleşmeyi seçer, <b>Sonrakini Bul</b> bir sonrakine geçer. Kelime programda yoksa düğmede <i>Bulunamadı</i> yazar. Değiştirmek de ister misin?;tümünü değiştir düğmesi | harf duyarlılığı kutusu
..Pencerenin <b>Değiştir</b> sayfasına geç. <b>Aranacak Kelime</b> kutusuna eskisini, <b>Yeni Kelime</b> kutusuna yenisini yaz. <b>Değiştir</b> seçili eşleşmeyi değiştirir, <b>Tümünü Değiştir</b> hepsini bir kerede değiştirir. Dikkat: kelimenin başka kelimelerin içinde geçtiği yerler de değişir, beğenmezsen <b>Geri Al</b> (<b>Ctrl+Z</b>) ile geri dön.;
..<b>Büyük-Küçük Harf Duyarlılığı</b> kutusunu işaretlersen <i>Print</i> ile <i>print</i> ayrı sayılır, işaretli değilse aynı sayılır.;
', 'buldurmak arat aratmak tümünü hepsini eşleşme'),

(319, '.Son yaptığın değişikliği geri almak için şeridin <b>Dosya</b> sekmesindeki <b>Geri Al</b> düğmesine bas ya da <b>Ctrl+Z</b> tuşlarına bas. Birkaç kez basarak daha eski hâllere dönebilirsin. Geri aldığını yeniden yapmak için <b>İleri Al</b> düğmesine ya da <b>Ctrl+Shift+Z</b> tuşlarına bas. İkisi editöre sağ tıklayınca açılan menüde de var. Başka?;silineni geri getirmek | kapanan sekme
..Sekme hâlâ açıksa <b>Ctrl+Z</b> ile silinen satırları geri getirebilirsin. Sekmeyi kapattıysan dosyanın son kaydedilen hâlini <b>Son Kullanılan Dosyalar</b> (<b>Ctrl+H</b>) ile yeniden açabilirsin.;
..Kaydetmeden kapatılan bir sekmedeki son değişiklikler geri gelmez. Dosya daha önce kaydedildiyse son kaydedilen hâlini <b>Son Kullanılan Dosyalar</b> (<b>Ctrl+H</b>) ile açabilirsin. Bundan sonra sık sık <b>Ctrl+S</b> ile kaydet.;
', 'geri getir getirmek ileri undo sildim sildiğim sildigim silindi silinen kayboldu kaybettim kaybolan yanlışlıkla sildik'),

(320, '.Kodunu kâğıda basmak için şeridin <b>Dosya</b> sekmesindeki <b>Yazdır</b> düğmesine bas ya da <b>Ctrl+P</b> tuşlarına bas. Açılan pencerede yazıcını seç ve onayla, açık sekmedeki kod yazıcıya gider. Ekrana bir şey yazdırmak istiyorsan o başka bir iş: Python''da onu <b>print()</b> yapar.;diğer sekmeyi basmak | yazıcı seçmek
..Yalnızca açık olan sekmedeki kod basılır. Başka bir dosyayı basmak için önce onun sekmesine geç, sonra <b>Ctrl+P</b> tuşlarına bas.;
..Açılan pencerede bilgisayarına kurulu yazıcılar listelenir, birini seç ve onayla. Listede yazıcın yoksa yazıcı bu bilgisayara kurulmamıştır. Öğretmenine ya da bilgisayarın sorumlusuna danış.;
', 'kağıda kâğıda kagida yazıcı yazıcıdan yazıcıya yaziciya printer kak kâk yazıç'),

(321, '.Ben pencerenin sağ kenarındayım: küçük robot resmine tıklayınca sohbet paneli açılır, panelin üstündeki robot resminin yanındaki düğme de paneli kapatır. Bir çalıştırmada hata bulunduğunda panel kendiliğinden açılır. Sorunu alttaki <b>Bir mesaj yaz...</b> kutusuna yazıp <b>Enter</b> tuşuna bas. Başka?;sohbeti temizlemek | emoji eklemek
..Çöp kutusu düğmesine bas ve <b>Sohbeti Sil</b> düğmesini seç. Vazgeçersen <b>Vazgeç</b> düğmesine bas.;
..Gülen yüz düğmesi bir emoji seçip mesajına eklemeni sağlar.;
', 'sohbet sohbeti sohbetten panel paneli panelini chatbot temizle temizlemek temizleme emoji gizle gizlemek'),

(322, '.Editörün kısayol tuşları: <b>Ctrl+N</b> yeni sayfa, <b>Ctrl+O</b> aç, <b>Ctrl+S</b> kaydet, <b>Ctrl+Shift+S</b> farklı kaydet, <b>Ctrl+H</b> son kullanılan dosyalar, <b>Ctrl+F</b> bul ve değiştir, <b>Ctrl+K</b> yorum işareti koy ya da kaldır, <b>Ctrl+P</b> yazdır, <b>Ctrl+Z</b> geri al, <b>Ctrl+Shift+Z</b> ileri al, <b>Ctrl++</b> ve <b>Ctrl+-</b> yakınlaştır ve uzaklaştır, <b>Ctrl+W</b> sekmeyi kapat, <b>F8</b> paket yöneticisi, <b>F9</b> ayarlar, <b>F10</b> Python yorumlayıcısı, <b>F12</b> çalıştır. Şeridin Yardım sekmesindeyken <b>F1</b> kılavuzu, <b>F2</b> program hakkındaki bilgileri açar. Hangisini anlatayım?;çalıştırma tuşu | kaydetme tuşu
..<b>F12</b> tuşuna basınca editör programını kaydeder ve bir terminal penceresinde çalıştırır. Bana <b>çalıştırmak</b> yazarsan ayrıntısını anlatırım.;
..<b>Ctrl+S</b> açık sekmeyi kaydeder, dosyanın adı yoksa bir ad sorar. Bana <b>kaydetmek</b> yazarsan ayrıntısını anlatırım.;
', 'kısayol kısayolu kısayollar kısayolları kisayol tuş tuşu tuşlar tuşları tuşlari ctrl shift kombinasyon');


COMMIT;
