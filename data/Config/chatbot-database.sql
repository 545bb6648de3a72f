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

-- Kind: 'sohbet' (chat) and 'duygu' (feelings) are answered before any
-- lesson is looked for, since their words may be a lesson's keywords too
-- ("matematik sınavım kötü geçti" is no question on the math module); the
-- other patterns answer only where no lesson does.
CREATE TABLE Questions (
    Id INTEGER PRIMARY KEY,
    Question TEXT NOT NULL,
    Kind TEXT NOT NULL DEFAULT ''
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
('tanımlanır'),
-- Words that name the learner's situation rather than a subject: the
-- teacher, the homework, the program as a whole ("hocam listenin ilk
-- elemanı", "ödevim 5 sayının ortalaması"), and verbs and adjectives that
-- many lessons share ("büyük", "ekle", "hesap", "bul").
('hoca'),
('hocam'),
('hocamın'),
('hocamız'),
('ödev'),
('ödevi'),
('ödevim'),
('ödevimi'),
('ödevimde'),
('ödevimiz'),
('ödevler'),
('ödevleri'),
('odev'),
('odevim'),
('odevi'),
('proje'),
('projem'),
('projemde'),
('projemi'),
('projeyi'),
('projede'),
('program'),
('programı'),
('programım'),
('programımı'),
('programın'),
('programda'),
('programa'),
('kod'),
('kodu'),
('kodum'),
('kodumu'),
('kodun'),
('koda'),
('kodda'),
('lab'),
('büyük'),
('küçük'),
('ekle'),
('eklemek'),
('ekleme'),
('eklemeyi'),
('hesap'),
('hesapla'),
('hesaplamak'),
('hesaplama'),
('bul'),
('bulmak'),
('bulma'),
('bulan'),
('kullanılan'),
('kullanılıyor'),
('kullanıyorum'),
('kullanmam');

INSERT INTO StaticMessages (MessageName, MessageValue) VALUES
('startMessage', 'Nasıl yardımcı olabilirim?'),
('dialogEndMessage', 'Umarım işine yaradı. Aklına takılan başka bir şey olursa yazman yeterli, buradayım.'),
-- The answer where no lesson fits and no chat pattern answers, and the list
-- of topics it offers as its option.
('noLessonMessage', 'Bu konuda henüz bir dersim yok ya da ne sorduğunu tam anlayamadım. Sana başka bir konuyu anlatıp kafanı karıştırmak istemem: istersen anlatabildiğim konuların listesine bak, ya da sorunu başka sözcüklerle yeniden yaz.'),
('topicListMessage', 'Şu konularda sohbet edebiliriz: print, input, değişkenler ve veri tipleri, tür dönüşümü, aritmetik ve yuvarlama, if ve iki koşul birden, döngüler (for, while, range, break), listeler, sözlükler, demetler, kümeler, metinler ve metotları, fonksiyonlar, return, None, sınıflar, modüller, dosyalar, turtle ile çizim ve hata mesajları. Küçük programlar da var: en büyük sayıyı bulmak, tek mi çift mi, asal sayı, faktöriyel, sayı tahmin oyunu, hesap makinesi. Editörün kendisini de sorabilirsin: kaydetmek, çalıştırmak, hata listesi, yazı boyutu, bulut, ödevi öğretmene göndermek, sınavlar ve paketler. Birinin adını yazman yeterli.');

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
', 'aritmetik operatör operatörler toplama çıkarma çarpma bölme bölüm mod üs kalan kalanı kalanını değişkeni değişkenleri çarpmak bölmek toplamak toplat toplatmak toplatma çıkarmak üzeri üssü kuvvet karesi hesap hesaplama örneği örnekler ornegi ornekler'),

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
', 'sözlük sözlükler sözlüğe sözlüğü sözlükten sözlükte dict dictionary key value silme silmek anahtar anahtarı örneği örnekler ornegi ornekler'),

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
', 'fonksiyon fonksiyonlar fonksiyonu fonksiyonlara def tanımlama tanımlamak örneği örnekler ornegi ornekler'),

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
', 'pip paket paketler paketi kurulum install ınstall modulenotfounderror pygame numpy pandas kütüphane kütüphanesi örneği örnekler ornegi ornekler yükle yüklemek'),

(34, '.<b>SyntaxError</b>, Python''un kodunu okuyamadığını, yani bir yazım kuralının bozulduğunu söyler. Program hiç çalışmadan durur. En sık iki nedenine bakalım mı?;eksik parantez | eksik iki nokta
..Açtığın her parantezi ve tırnağı kapattığından emin ol. Hata bazen bir alt satırda görünür, çünkü Python eksikliği ancak orada fark eder.;
..if, elif, else, for, while ve def satırları <b>:</b> ile biter:<pre>sayi = 7<br>if sayi > 0:<br>    print("Pozitif")</pre>;
', 'syntaxerror sözdizimi hatası nokta noktayı parantez parantezi eksik örneği örnekler ornegi ornekler'),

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
', 'turtle kaplumbağa kaplumbak çizim çizmek çizimi şekil renk rengi rengini kalem çizgi kalın kalınlaştır kalınlaştırmak kalınlığı kalınlık pensize pencolor örneği örnekler ornegi ornekler'),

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

-- Lessons of a first Python course, one for each topic or how-to of the
-- course map that no lesson above answers. Their Ids come after the
-- lessons above, which therefore win where a single word finds both.

INSERT INTO Dialogs (Id, Dialog, DialogKeyword) VALUES
(100, '.Bir listedeki en büyük sayıyı <b>max()</b>, en küçüğünü <b>min()</b> verir: <pre>sayilar = [12, 45, 7, 30]<br>print(max(sayilar))   # 45<br>print(min(sayilar))   # 7</pre> Ne öğrenmek istersin?;max kullanmadan bulmak | üç sayının en büyüğü | en büyüğün sırası
..Öğretmenin döngüyle bulmanı isteyebilir. İlk elemanı "şimdilik en büyük" say, sonra her elemanı onunla karşılaştır: <pre>sayilar = [12, 45, 7, 30]<br>en_buyuk = sayilar[0]<br>for sayi in sayilar:<br>    if sayi > en_buyuk:<br>        en_buyuk = sayi<br>print("En büyük:", en_buyuk)</pre> Başlangıç değerini 0 yerine listenin ilk elemanı yaparsan, liste eksi sayılardan oluşsa da doğru çalışır. En küçüğü bulmak için <b>></b> yerine ters işareti kullan.;
..max() listesiz de çalışır, sayıları virgülle vermen yeterli: <pre>a = int(input("1. sayı: "))<br>b = int(input("2. sayı: "))<br>c = int(input("3. sayı: "))<br>print("En büyüğü:", max(a, b, c))</pre> if ile yazmak istersen <b>if a >= b and a >= c:</b> gibi iki koşulu birlikte denersin.;
..En büyük elemanın listedeki yerini <b>index()</b> söyler: <pre>notlar = [70, 95, 80]<br>en_iyi = max(notlar)<br>print(en_iyi, "puan,", notlar.index(en_iyi), ". sırada")</pre> Sıra numarası 0''dan başlar. En uzun kelimeyi bulmak için de <b>max(kelimeler, key=len)</b> yazabilirsin.;
', 'max maks maksimum min minimum enbüyük enbuyuk enküçük enkucuk büyük büyüğü büyüğünü küçük küçüğü'),

(101, '.Bir metni ya da listeyi ters çevirmenin en kısa yolu <b>[::-1]</b> dilimidir. Listeyi yerinde çevirmek için <b>reverse()</b> da var: <pre>kelime = "kitap"<br>print(kelime[::-1])   # patik<br>sayilar = [1, 2, 3]<br>sayilar.reverse()<br>print(sayilar)        # [3, 2, 1]</pre> Ne öğrenmek istersin?;sondan başa okumak | palindrom kontrolü | rakamları tersine dizmek
..Dilimin üçüncü sayısı adımdır. Başı ve sonu boş bırakıp adımı <b>-1</b> yaparsan Python sondan başa doğru birer birer gider. Aynı işi <b>reversed()</b> da yapar, metin için parçaları join ile birleştirirsin: <pre>kelime = "kitap"<br>print("".join(reversed(kelime)))   # patik</pre> Dikkat: metinlerde reverse() yoktur, çünkü metinler değiştirilemez.;
..Tersten okunuşu aynı olan kelimeye palindrom denir. Kelimeyi tersiyle karşılaştırman yeterli: <pre>kelime = input("Bir kelime yaz: ").lower()<br>if kelime == kelime[::-1]:<br>    print("Palindrom")<br>else:<br>    print("Palindrom değil")</pre> "kabak" ve "ey edip adanada pide ye" (boşlukları silince) palindromdur.;
..Sayıyı önce metne çevir, ters çevir, sonra yine sayıya döndür: <pre>sayi = 1234<br>ters = int(str(sayi)[::-1])<br>print(ters)   # 4321</pre> Metne çevirmeden yapmak için her adımda <b>sayi % 10</b> ile son basamağı alıp <b>sayi // 10</b> ile atabilirsin.;
', 'ters tersten tersine tersini tersi reverse reversed reversedi palindrom palindrome palindromu'),

(102, '.Bir sayının tek mi çift mi olduğunu <b>%</b> (kalan) işaretiyle anlarsın: 2''ye bölümünden kalan 0 ise çifttir, 1 ise tektir: <pre>sayi = int(input("Bir sayı gir: "))<br>if sayi % 2 == 0:<br>    print(sayi, "çift")<br>else:<br>    print(sayi, "tek")</pre> Ne öğrenmek istersin?;kalan işareti % | ikişer atlayan sayılar | ikiye bölünmeyenlerin toplamı
..<b>%</b> bölmenin kalanını verir: <b>7 % 2</b> sonucu 1, <b>8 % 2</b> sonucu 0''dır. Aynı yolla bir sayının 3''e ya da 5''e tam bölünüp bölünmediğini de anlarsın: <pre>sayi = 15<br>print(sayi % 3 == 0)   # True, 3''e tam bölünür</pre> Dikkat: koşulda tek eşittir değil, çift eşittir <b>==</b> yazılır.;
..range''in adımını 2 yaparsan yalnızca çift sayılar gelir: <pre>for sayi in range(2, 21, 2):<br>    print(sayi)</pre> Ya da bütün sayılara tek tek bakıp yalnızca çift olanları yazdırırsın: <pre>for sayi in range(1, 21):<br>    if sayi % 2 == 0:<br>        print(sayi)</pre>;
..Bir toplam değişkeniyle başla ve yalnızca tek sayıları ekle: <pre>toplam = 0<br>for sayi in range(1, 100):<br>    if sayi % 2 == 1:<br>        toplam += sayi<br>print("Tek sayıların toplamı:", toplam)   # 2500</pre> Kısa yolu: <b>sum(range(1, 100, 2))</b>.;
', 'çift cift çiftmi ciftmi tekmi çiftse tekse çiftler ciftler tekler çiftleri tekleri çiftlerin'),

(103, '.Bir harfin metinde ya da bir elemanın listede olup olmadığını <b>in</b> söyler, sonuç True ya da False olur. Tersi için <b>not in</b> yazarsın: <pre>meyveler = ["elma", "armut", "kiraz"]<br>print("armut" in meyveler)   # True<br>print("a" in "kalem")        # True<br>if "muz" not in meyveler:<br>    print("Muz yok")</pre> Ne öğrenmek istersin?;index metoduyla yer bulmak | lower kullanarak aramak | tam sözcük aramak
..Elemanın kaçıncı sırada olduğunu <b>index()</b> verir. Eleman yoksa ValueError alırsın, o yüzden önce in ile bak: <pre>meyveler = ["elma", "armut", "kiraz"]<br>if "kiraz" in meyveler:<br>    print(meyveler.index("kiraz"))   # 2</pre> Metinlerde <b>find()</b> hata vermez, bulamazsa -1 döndürür: <b>"kalem".find("e")</b> sonucu 3''tür.;
..in harflerin büyüklüğüne bakar: <b>"A" in "kalem"</b> False verir. Karşılaştırmadan önce ikisini de küçültürsen sorun kalmaz: <pre>cevap = input("Bir harf yaz: ")<br>if cevap.lower() in "aeıioöuü":<br>    print("Sesli harf")<br>else:<br>    print("Sesli harf değil")</pre>;
..<b>"okul" in cumle</b> metnin bir parçası olarak arar, "okullar" içindeki "okul"u da bulur. Yalnızca tam kelimeyi arıyorsan önce cümleyi kelimelere ayır: <pre>cumle = "bugün okullar tatil"<br>print("okul" in cumle)           # True<br>print("okul" in cumle.split())   # False</pre>;
', 'in içeriyor içeren içermiyor geçiyor geçiyormu geciyor geçmiyor bulunuyor bulunuyormu'),

(104, '.Bir harfin metinde ya da bir elemanın listede kaç kez geçtiğini <b>count()</b> sayar: <pre>kelime = "ankara"<br>print(kelime.count("a"))   # 3<br>notlar = [5, 3, 5, 4, 5]<br>print(notlar.count(5))     # 3</pre> Ne öğrenmek istersin?;sesli harfler | istenen harfi bulmak | count yerine len
..Birden çok harfi saymak için metni dolaş ve harf sesli harflerin içindeyse sayacı artır: <pre>cumle = "merhaba dünya"<br>sayac = 0<br>for harf in cumle.lower():<br>    if harf in "aeıioöuü":<br>        sayac += 1<br>print("Sesli harf sayısı:", sayac)   # 5</pre>;
..Hem metni hem harfi kullanıcıdan alabilirsin: <pre>metin = input("Bir cümle yaz: ")<br>harf = input("Hangi harfi sayayım? ")<br>print(harf, "harfi", metin.count(harf), "kez geçiyor")</pre> count büyük ve küçük harfi ayırır: "A" ile "a" farklı sayılır. Gerekirse önce <b>lower()</b> kullan.;
..<b>len()</b> bütün karakterleri, <b>count()</b> ise yalnızca verdiğin parçayı sayar: <pre>print(len("ankara"))         # 6<br>print("ankara".count("a"))   # 3</pre> Her kelimenin kaç kez geçtiğini bulmak istiyorsan bana <b>kelime sıklığı</b> yaz.;
', 'count countu sesli seslileri sesliler ünlü ünlüleri ünlülerin unlu unluleri harf harfi harfleri saymak saydırmak'),

(105, '.<b>int</b> tam sayıdır, onunla hesap yapılır. <b>str</b> ise yazıdır: tırnak içindeki rakamlar da yazıdır. Aynı <b>+</b> işareti iki int''i toplar, iki str''yi uç uca ekler: <pre>print(5 + 5)          # 10<br>print("5" + "5")      # 55<br>print(int("5") + 5)   # 10</pre> Ne öğrenmek istersin?;klavyeden gelen rakamlar | artı işaretinin iki anlamı | değerin cinsini sınamak
..input() klavyeden ne yazılırsa yazılsın onu metin olarak verir. Hesap yapmadan önce int() ile sayıya çevirmelisin: <pre>yas = input("Yaşın: ")<br>print(type(yas))   # str<br>yas = int(yas)<br>print("Gelecek yıl", yas + 1, "yaşında olacaksın")</pre>;
..int ile str <b>+</b> ile bir araya gelmez. Ya str() ile çevir ya da f-string kullan: <pre>puan = 90<br>print("Puanın: " + str(puan))<br>print(f"Puanın: {puan}")</pre>;
..Bir değerin sayı mı metin mi olduğunu <b>type()</b> söyler: <pre>print(type(5))     # int<br>print(type("5"))   # str</pre> Bana <b>type</b> yazarsan daha fazlasını anlatırım.;
', 'tamsayı tamsayılar toplamıyor toplamiyor toplayamıyorum toplayamiyorum toplayınca toplayinca birleştiriyor birlestiriyor str int string topluyorum toplarken toplanmıyor toplanmiyor'),

(106, '.Python''da ondalık ayırıcı virgül değil <b>nokta</b>dır. Kullanıcı <b>1,65</b> yazarsa float() ValueError verir. Virgülü noktaya çevirip öyle dönüştür: <pre>metin = input("Boyun kaç metre? ")<br>boy = float(metin.replace(",", "."))<br>print("Boyun", boy, "metre")</pre> Ne öğrenmek istersin?;virgüllü yazım | türkçe yazım biçimi | tam kısmı kesmek
..<b>float("1,65")</b> yazınca <i>ValueError: could not convert string to float</i> alırsın, çünkü Python virgüllü yazımı tanımaz. Kodunun içinde de ondalıklı sayıları <b>2.5</b> diye yazmalısın. <b>2,5</b> yazarsan Python bunu iki ayrı sayı, yani bir demet sanır: <pre>x = 2,5<br>print(x)   # (2, 5)</pre>;
..Ekranda Türkçe gibi virgüllü görünsün istersen sonucu metne çevirip noktayı virgüle çevir: <pre>ortalama = 72.5<br>print(str(ortalama).replace(".", ","))   # 72,5</pre>;
..<b>int</b> virgülsüz tam sayıdır, <b>float</b> ondalıklı sayıdır. <b>int("2.5")</b> hata verir, ondalıklı bir metni float() ile çevirmelisin: <pre>print(float("2.5"))        # 2.5<br>print(int(float("2.5")))   # 2</pre> Sonucu yuvarlamak istersen bana <b>round</b> yaz.;
', 'virgüllü virgullu virgülü küsurat küsuratlı kusuratli kesirli noktalı'),

(107, '.<b>round()</b> bir sayıyı yuvarlar. İkinci sayı, noktadan sonra kaç hane kalacağını söyler. Mutlak değeri de <b>abs()</b> verir: <pre>print(round(3.7))          # 4<br>print(round(3.14159, 2))   # 3.14<br>print(abs(-5))             # 5</pre> Ne öğrenmek istersin?;ceil floor | buçuklu değerler | ekranda kısaltmak
..Yukarı yuvarlamak için <b>math.ceil()</b>, aşağı yuvarlamak için <b>math.floor()</b> kullan: <pre>import math<br>print(math.ceil(4.1))    # 5<br>print(math.floor(4.9))   # 4</pre> Örneğin 23 öğrenciyi 4 kişilik masalara oturtmak için <b>math.ceil(23 / 4)</b> masa gerekir.;
..round() tam ortadaki sayıları en yakın <b>çift</b> sayıya yuvarlar: <b>round(2.5)</b> 2, <b>round(3.5)</b> 4 verir. Okulda öğrendiğin gibi yarımları hep yukarı yuvarlamak istersen: <pre>import math<br>x = 2.5<br>print(math.floor(x + 0.5))   # 3</pre>;
..Sayının kendisini değiştirmeden yalnızca ekranda kısa göstermek için biçimlendirme kullanılır: <pre>ortalama = 78.3333<br>print(f"Ortalama: {ortalama:.2f}")   # 78.33</pre>;
', 'round roundu yuvarla yuvarlamak yuvarlıyor yuvarlasın abs mutlak ceil floor virgülden basamak basamağı'),

(108, '.<b>print()</b> her seferinde yeni bir satıra geçer, yani iki print alt alta yazar. Tek bir metnin içinde alt satıra geçmek için <b>\n</b> yazarsın: <pre>print("Birinci satır\nİkinci satır")<br>for isim in ["Ali", "Ece", "Can"]:<br>    print(isim)</pre> Ne öğrenmek istersin?;sekmeyle hizalamak | liste elemanlarını dizmek | boş print
..<b>\t</b> bir sekme kadar boşluk bırakır, tablolar düzgün hizalanır: <pre>print("Ad\tNot")<br>print("Ali\t90")<br>print("Ece\t85")</pre>;
..Listeyi print(liste) ile yazarsan köşeli parantezlerle tek satırda çıkar. Her eleman ayrı satırda olsun istersen bir for döngüsü kullan ya da elemanları açıp ayraç olarak \n ver: <pre>sehirler = ["Ankara", "İzmir", "Bursa"]<br>print(*sehirler, sep="\n")</pre>;
..İçi boş bir <b>print()</b> bir boş satır bırakır. Aynı satırda kalmak istersen de <b>end</b> kullanırsın: <pre>print("Başlık")<br>print()<br>print("Metin", end=" ")<br>print("devamı")</pre>;
', 'alta altalta altına newline sekme tab boşsatır'),

(109, '.İki koşulu birlikte denemek için <b>and</b> (ikisi de doğru olmalı) ya da <b>or</b> (biri doğru olsa yeter) kullanırsın. <b>not</b> bir koşulu tersine çevirir: <pre>gun = "pazar"<br>yas = 15<br>if gun == "cumartesi" or gun == "pazar":<br>    print("Hafta sonu")<br>if yas >= 13 and yas != 18:<br>    print("Koşulların ikisi de doğru")</pre> Ne öğrenmek istersin?;aralık denetimi | giriş kontrolü | artık yıl
..Sayının iki değer arasında olduğunu and ile sorarsın. Python bunu zincir gibi kısa yazmana da izin verir: <pre>puan = int(input("Puan: "))<br>if puan >= 50 and 100 >= puan:<br>    print("Geçtin")<br>if 100 >= puan >= 50:<br>    print("Kısa yazılışı da aynı")</pre> Sık hata: <b>if puan >= 50 and 100</b> yazmak. and''in iki yanında da tam bir koşul olmalı.;
..İkisi de doğruysa girişe izin ver: <pre>kullanici = input("Kullanıcı adı: ")<br>sifre = input("Şifre: ")<br>if kullanici == "ali" and sifre == "1234":<br>    print("Giriş başarılı")<br>else:<br>    print("Kullanıcı adı ya da şifre yanlış")</pre>;
..Bir yıl 4''e bölünüyor ama 100''e bölünmüyorsa, ya da 400''e bölünüyorsa artık yıldır. and ile or birlikteyken parantez kullan: <pre>yil = 2024<br>if (yil % 4 == 0 and yil % 100 != 0) or yil % 400 == 0:<br>    print(yil, "artık yıl")<br>else:<br>    print(yil, "artık yıl değil")</pre>;
', 'and or anda aynıanda arasında arasındaysa arasindaysa aralığında aralıkta artık artik bağlaç bağlacı bağlaçlar koşul koşulu'),

(110, '.Menü, kullanıcı çıkmayı seçene kadar dönen bir <b>while True</b> döngüsüdür. Her turda seçenekleri yazar, seçimi alır ve if ile ne yapacağına karar verir: <pre>while True:<br>    print("1) Toplama")<br>    print("0) Çıkış")<br>    secim = input("Seçimin: ")<br>    if secim == "1":<br>        a = int(input("Birinci sayı: "))<br>        b = int(input("İkinci sayı: "))<br>        print("Sonuç:", a + b)<br>    elif secim == "0":<br>        print("Güle güle!")<br>        break<br>    else:<br>        print("Geçersiz seçim")</pre> Ne öğrenmek istersin?;while true döngüsü | yeni seçenek eklemek | seçenekleri fonksiyona koymak
..<b>while True</b> koşulu hiç yanlış olmayan, yani kendiliğinden bitmeyen bir döngüdür. Döngüden çıkmanın yolu <b>break</b>''tir. Menü böylece her işlemden sonra yeniden görünür. Seçimi tırnakla karşılaştırdığına dikkat et: <b>"1"</b> yazılır, çünkü klavyeden gelen her şey yazıdır.;
..Her yeni seçenek için bir print satırı ve bir <b>elif</b> eklersin: <pre>while True:<br>    secim = input("1) Selam  2) Saat  0) Çıkış: ")<br>    if secim == "1":<br>        print("Merhaba!")<br>    elif secim == "2":<br>        print("Saat tam öğle vakti")<br>    elif secim == "0":<br>        break</pre>;
..Menü büyüyünce her seçeneği bir fonksiyona koymak kodu okunur kılar: <pre>def topla():<br>    a = int(input("Birinci sayı: "))<br>    b = int(input("İkinci sayı: "))<br>    print("Sonuç:", a + b)<br><br>while True:<br>    secim = input("1) Toplama  0) Çıkış: ")<br>    if secim == "1":<br>        topla()<br>    elif secim == "0":<br>        break</pre>;
', 'menü menu menüsü menusu menüyü menüde seçenek seçenekli seçenekler secenek seçim seçimi secim'),

(111, '.Kullanıcı <b>q</b> yazınca duran bir döngü için <b>while True</b> kur, cevabı hemen kontrol et ve q ise <b>break</b> ile çık. Sayıya çevirmeyi bu kontrolden sonra yap, yoksa int("q") ValueError verir: <pre>while True:<br>    cevap = input("Bir sayı yaz (çıkmak için q): ")<br>    if cevap == "q":<br>        break<br>    sayi = int(cevap)<br>    print("Karesi:", sayi * sayi)<br>print("Program bitti")</pre> Ne öğrenmek istersin?;büyük q harfi | devam onayı | girilen sayıları toplamak
..Cevabı küçültüp karşılaştırırsan Q da q da durdurur: <pre>while True:<br>    cevap = input("Komut (çıkmak için q): ")<br>    if cevap.lower() == "q":<br>        break<br>    print("Yazdığın:", cevap)</pre>;
..Her turdan sonra kullanıcıya sormak da olur. Döngü cevap "e" olduğu sürece döner: <pre>devam = "e"<br>while devam == "e":<br>    print("Merhaba!")<br>    devam = input("Devam edilsin mi? (e/h): ")<br>print("Hoşça kal")</pre>;
..q gelene kadar girilen sayıları toplayan program: <pre>toplam = 0<br>while True:<br>    cevap = input("Sayı (bitirmek için q): ")<br>    if cevap == "q":<br>        break<br>    toplam += int(cevap)<br>print("Toplam:", toplam)</pre>;
', 'q quit exit çıkış çıkışı cikis'),

(112, '.turtle ile her şekil ileri gitmek ve dönmekten oluşur. Daire için <b>circle()</b> hazırdır, çokgenleri bir for döngüsüyle çizersin: <pre>import turtle<br>t = turtle.Turtle()<br>t.circle(50)          # yarıçapı 50 olan daire<br>for i in range(3):    # eşkenar üçgen<br>    t.forward(100)<br>    t.left(120)<br>turtle.done()</pre> Ne çizelim?;her çokgenin açısı | yıldız çizmek | şekli boyamak
..Kapalı bir şekilde kaplumbağa toplam 360 derece döner. Her köşede dönmesi gereken açı <b>360 / kenar sayısı</b>''dır: <pre>import turtle<br>t = turtle.Turtle()<br>kenar = 6<br>for i in range(kenar):<br>    t.forward(80)<br>    t.left(360 / kenar)<br>turtle.done()</pre> kenar''ı 5 yaparsan beşgen, 8 yaparsan sekizgen olur.;
..Beş köşeli yıldızda her uçta 144 derece dönersin: <pre>import turtle<br>t = turtle.Turtle()<br>for i in range(5):<br>    t.forward(150)<br>    t.right(144)<br>turtle.done()</pre>;
..Çizmeden önce <b>begin_fill()</b>, bitince <b>end_fill()</b> yaz. Arası, <b>fillcolor</b> ile seçtiğin renge boyanır: <pre>import turtle<br>t = turtle.Turtle()<br>t.fillcolor("yellow")<br>t.begin_fill()<br>t.circle(60)<br>t.end_fill()<br>turtle.done()</pre>;
', 'daire daireler çember cember circle çokgen cokgen üçgen ucgen beşgen besgen altıgen altigen sekizgen yıldız yildiz fillcolor doldur doldurmak dolgu boyamak turtle kaplumbağa köşeli koseli derece açı açısı açıyı kaplumbak dereç'),

(113, '.Kaplumbağayı çizgi çizmeden başka bir yere götürmek için kalemi kaldırırsın: <b>penup()</b> iz bırakmadan gider, <b>pendown()</b> yeniden çizmeye başlar: <pre>import turtle<br>t = turtle.Turtle()<br>t.forward(50)<br>t.penup()       # kalem kalktı<br>t.forward(50)<br>t.pendown()     # kalem indi<br>t.forward(50)<br>turtle.done()</pre> Ne öğrenmek istersin?;belli noktaya gitmek | hız ayarı, gizleme | pencere hemen kapanıyor
..<b>goto(x, y)</b> kaplumbağayı o noktaya götürür. Pencerenin ortası (0, 0)''dır, sağ ve yukarı artı, sol ve aşağı eksidir. Çizgi bırakmasın diye önce kalemi kaldır: <pre>import turtle<br>t = turtle.Turtle()<br>t.penup()<br>t.goto(-100, 50)<br>t.pendown()<br>t.circle(30)<br>turtle.done()</pre>;
..<b>speed()</b> 1 (yavaş) ile 10 (hızlı) arasında bir sayı alır, 0 en hızlısıdır. <b>hideturtle()</b> kaplumbağayı gizler, çizim kalır: <pre>import turtle<br>t = turtle.Turtle()<br>t.speed(0)<br>t.hideturtle()<br>for i in range(36):<br>    t.circle(80)<br>    t.left(10)<br>turtle.done()</pre>;
..Programın sonuna <b>turtle.done()</b> yaz: pencere sen kapatana kadar açık kalır. Tıklayınca kapansın istersen onun yerine <b>turtle.exitonclick()</b> kullan. Dosyana <b>turtle.py</b> adını verme, Python kendi turtle modülü yerine senin dosyanı açar.;
', 'penup pendown kalemi kaldır kaldir kaldırmak kaldırıp indir indirmek goto çizmeden cizmeden izbırakmadan hız hızı hizi hızlı hızlandır speed speedi hideturtle gizle gizlemek pencere penceresi exitonclick mainloop turtle kaplumbağa kapanıyor kapaniyor kapaniyo done kaplumbak'),

(114, '.<b>None</b>, "burada bir değer yok" demektir. return yazmayan bir fonksiyon None döndürür. Yerinde çalışan metotlar da, örneğin <b>sort()</b>, None döndürür: <pre>def selamla(ad):<br>    print("Merhaba", ad)<br><br>sonuc = selamla("Ece")<br>print(sonuc)           # None<br>sayilar = [3, 1, 2]<br>sirali = sayilar.sort()<br>print(sirali)          # None</pre> Ne öğrenmek istersin?;is none denetimi | is operatörü | none değeriyle başlatmak
..Bir değerin None olup olmadığını <b>is None</b> ile sorarsın: <pre>cevap = None<br>if cevap is None:<br>    print("Henüz cevap verilmedi")</pre> <i>''NoneType'' object is not subscriptable</i> gibi bir hata görürsen, kullandığın değişken None''dır: büyük ihtimalle bir fonksiyonda return unutulmuştur.;
..<b>==</b> iki değerin eşit olup olmadığına, <b>is</b> ikisinin aynı nesne olup olmadığına bakar: <pre>a = [1, 2]<br>b = [1, 2]<br>print(a == b)   # True, içerikleri aynı<br>print(a is b)   # False, iki ayrı liste</pre> Sayıları ve metinleri <b>==</b> ile karşılaştır, is''i None için sakla.;
..Henüz bilinmeyen bir şeyi None ile başlatabilirsin: <pre>en_iyi = None<br>for puan in [70, 95, 80]:<br>    if en_iyi is None or puan > en_iyi:<br>        en_iyi = puan<br>print(en_iyi)   # 95</pre>;
', 'none'),

(115, '.<b>Sınıf</b> (class), benzer nesneleri üretmek için bir kalıptır. <b>__init__</b> nesne oluşturulurken çalışır, <b>self</b> o anki nesnenin kendisidir: <pre>class Ogrenci:<br>    def __init__(self, ad, notu):<br>        self.ad = ad<br>        self.notu = notu<br><br>    def gecti_mi(self):<br>        return self.notu >= 50<br><br>ali = Ogrenci("Ali", 72)<br>print(ali.ad, ali.gecti_mi())   # Ali True</pre> Ne öğrenmek istersin?;self parametresi | __init__ metodu | kalıtım
..<b>ali.gecti_mi()</b> yazdığında Python self''in yerine ali''yi koyar, böylece metot hangi öğrencinin notuna bakacağını bilir. Bu yüzden sınıfın içindeki her metodun ilk parametresi self''tir. Unutursan <i>TypeError: ... takes 0 positional arguments but 1 was given</i> alırsın.;
..<b>Ogrenci("Ali", 72)</b> yazdığın anda __init__ kendiliğinden çalışır ve verdiğin değerleri nesneye yerleştirir. Adında iki alt çizgi önde, iki alt çizgi arkada vardır: <b>_init_</b> ya da <b>__int__</b> yazarsan çalışmaz.;
..Bir sınıf başka bir sınıfın her şeyini alıp üzerine ekleyebilir ya da değiştirebilir: <pre>class Hayvan:<br>    def __init__(self, ad):<br>        self.ad = ad<br><br>    def konus(self):<br>        print(self.ad, "ses çıkarıyor")<br><br>class Kedi(Hayvan):<br>    def konus(self):<br>        print(self.ad, "miyavlıyor")<br><br>Kedi("Tekir").konus()</pre>;
', 'class classı self selfi init nesne nesneler nesnesi obje objeler object kalıtım kalitim miras inheritance oop'),

(116, '.<b>type()</b> bir değerin hangi tipte olduğunu söyler. Ekranda <i>class ''int''</i> gibi bir yazı görürsün: <pre>print(type(42))       # int<br>print(type(3.5))      # float<br>print(type("42"))     # str<br>print(type([1, 2]))   # list</pre> Ne öğrenmek istersin?;isinstance kullanmak | input sonucunun türü | dönüştürücüler
..Bir değerin belli bir tipte olup olmadığını sormak için <b>isinstance()</b> daha uygundur, True ya da False verir: <pre>deger = 3.5<br>print(isinstance(deger, float))          # True<br>print(isinstance(deger, (int, float)))   # sayı mı</pre>;
..input() ne yazılırsa yazılsın str verir, type() bunu gösterir. Yazılanın sayı olup olmadığını anlamak için <b>isdigit()</b> kullan: <pre>cevap = input("Bir şey yaz: ")<br>print(type(cevap))        # str<br>print(cevap.isdigit())    # rakamlardan mı oluşuyor</pre>;
..Bir değerin tipini <b>int()</b>, <b>float()</b> ve <b>str()</b> değiştirir: <pre>print(type(int("7")))   # int<br>print(type(str(7)))     # str</pre> Bana <b>tür dönüşümü</b> yazarsan ayrıntısını anlatırım.;
', 'type typei typeı isinstance ısinstance'),

(117, '.<b>zip()</b> iki ya da daha çok listeyi yan yana dolaşmanı sağlar: her turda her listeden bir eleman gelir: <pre>isimler = ["Ali", "Ece", "Can"]<br>notlar = [85, 92, 78]<br>for isim, notu in zip(isimler, notlar):<br>    print(isim, notu)</pre> Ne öğrenmek istersin?;iki listeden sözlük | kısa liste bitince | sıra numarası da eklemek
..zip''i dict() içine koyarsan ilk liste anahtar, ikincisi değer olur: <pre>isimler = ["Ali", "Ece"]<br>notlar = [85, 92]<br>karne = dict(zip(isimler, notlar))<br>print(karne["Ece"])   # 92</pre>;
..zip kısa olan liste bitince durur, fazlalar dışarıda kalır: <pre>print(list(zip([1, 2, 3], ["a", "b"])))   # [(1, ''a''), (2, ''b'')]</pre> Eksik kalan yok mu diye önce <b>len()</b> ile uzunlukları karşılaştırabilirsin.;
..zip''i <b>enumerate</b> ile birleştirirsen sırayı da alırsın: <pre>isimler = ["Ali", "Ece"]<br>notlar = [85, 92]<br>for sira, (isim, notu) in enumerate(zip(isimler, notlar), start=1):<br>    print(sira, isim, notu)</pre>;
', 'zip zipi zipleme eşleştir eşleştirmek eşleştirme eslestir paralel'),

(118, '.Bir listedeki tekrarları silmenin en kısa yolu onu kümeye çevirmektir, ama küme sırayı korumaz. Sıra önemliyse <b>dict.fromkeys()</b> kullan: <pre>sayilar = [3, 1, 3, 2, 1]<br>print(list(set(sayilar)))             # sıra karışabilir<br>print(list(dict.fromkeys(sayilar)))   # [3, 1, 2]</pre> Ne öğrenmek istersin?;döngüyle tekrarsız liste | tekrar edenleri bulmak | metindeki tekrarlı harfler
..Öğretmenin döngüyle yapmanı isterse yeni bir liste kur ve içinde olmayanları ekle: <pre>sayilar = [3, 1, 3, 2, 1]<br>yeni = []<br>for s in sayilar:<br>    if s not in yeni:<br>        yeni.append(s)<br>print(yeni)   # [3, 1, 2]</pre>;
..Silmek değil de hangilerinin tekrarlandığını görmek istersen count() ile say: <pre>sayilar = [3, 1, 3, 2, 1]<br>tekrarlar = []<br>for s in sayilar:<br>    if sayilar.count(s) > 1 and s not in tekrarlar:<br>        tekrarlar.append(s)<br>print(tekrarlar)   # [3, 1]</pre>;
..Aynı yol metinlerde de çalışır: <pre>kelime = "merhaba"<br>print("".join(dict.fromkeys(kelime)))   # merhab</pre>;
', 'yinelenen yinelenenleri benzersiz unique duplicate'),

(119, '.<b>print</b> sonucu yalnızca ekranda gösterir, <b>return</b> ise sonucu fonksiyonun dışına taşır: onu bir değişkende tutup başka hesaplarda kullanabilirsin. Ekranda görünen bir yazıyla hesap yapamazsın: <pre>def kare_yaz(x):<br>    print(x * x)<br><br>def kare(x):<br>    return x * x<br><br>kare_yaz(4)           # ekrana 16 yazar, sonuç vermez<br>sonuc = kare(4) + 1   # sonucu alıp kullanırsın<br>print(sonuc)          # 17</pre> Ne öğrenmek istersin?;sonucu dışarıda yazdırmak | erişilmeyen komutlar | ekrandaki fazladan none
..Genelde fonksiyon return ile sonucu verir, sen de sonucu dışarıda print ile yazdırırsın: <pre>def ortalama(a, b):<br>    return (a + b) / 2<br><br>print(ortalama(70, 90))   # 80.0</pre>;
..return fonksiyonu o anda bitirir, altındaki satırlar çalışmaz: <pre>def dene():<br>    return "bitti"<br>    print("Bu satır hiç çalışmaz")<br><br>print(dene())</pre>;
..print kullanan bir fonksiyonu print içinde çağırırsan önce fonksiyonun yazdığını, sonra <b>None</b> görürsün, çünkü fonksiyon hiçbir şey döndürmemiştir: <pre>def kare_yaz(x):<br>    print(x * x)<br><br>print(kare_yaz(4))   # 16, sonra None</pre> Çözüm: fonksiyonda print yerine return kullan.;
', 'ayrım ayrımı return print'),

(120, '.Dört temel topluluğun farkı kısaca şöyle: <b>liste</b> sıralıdır, değişir ve tekrar olabilir. <b>Demet</b> sıralıdır ama değişmez. <b>Küme</b> sırasızdır, tekrar tutmaz. <b>Sözlük</b> her değeri bir anahtarla saklar: <pre>liste = [3, 1, 3]           # [3, 1, 3]<br>demet = (3, 1, 3)           # değiştirilemez<br>kume = {3, 1, 3}            # {1, 3}<br>sozluk = {"Ali": 85}        # anahtar: değer<br>print(liste, demet, kume, sozluk)</pre> Hangisini ne zaman seçmeli?;kümenin uygun düştüğü yer | sözlüğün uygun düştüğü yer | listenin uygun düştüğü yer
..Tekrar istemiyorsan, bir şeyin içinde olup olmadığını sık soracaksan ya da iki topluluğun ortak elemanlarını arıyorsan küme seç. Kümede sıra ve indeks yoktur, <b>kume[0]</b> hata verir: <pre>gorulen = {"elma", "armut"}<br>print("elma" in gorulen)   # True</pre>;
..Bir şeyi adıyla bulacaksan sözlük seç: telefon rehberi, karne, stok listesi gibi: <pre>rehber = {"Ali": "555 12 34", "Ece": "555 98 76"}<br>print(rehber["Ece"])</pre> Listede aynı şeyi bulmak için bütün elemanları tek tek dolaşman gerekirdi.;
..Sıra önemliyse, aynı değer birden çok kez olabiliyorsa ve elemanları ekleyip çıkaracaksan liste seç: sınıftaki notlar, bir alışveriş listesi gibi: <pre>notlar = [70, 85, 70]<br>notlar.append(90)<br>print(notlar)</pre> Değişmemesi gereken sıralı bilgiler için de demet kullan.;
', 'tercih tercihi sözlükte listede mantıklı'),

(121, '.Bir listedeki sayıların toplamını <b>sum()</b> verir. Ortalama, toplamın eleman sayısına bölümüdür: <pre>notlar = [70, 85, 90]<br>toplam = sum(notlar)<br>ortalama = toplam / len(notlar)<br>print("Toplam:", toplam, "Ortalama:", ortalama)</pre> Ne öğrenmek istersin?;ardışık toplam | üç puanın ortalaması | sum olmadan
..Bir toplam değişkenini 0''la başlat ve döngüde her sayıyı ekle: <pre>n = int(input("n kaç olsun? "))<br>toplam = 0<br>for i in range(1, n + 1):<br>    toplam += i<br>print("Toplam:", toplam)</pre> range''in bitişi dahil olmadığı için <b>n + 1</b> yazılır. Kısa yolu: <b>sum(range(1, n + 1))</b>.;
..Üç notu kullanıcıdan alıp ortalamasını bulalım: <pre>toplam = 0<br>for i in range(3):<br>    toplam += int(input(f"{i + 1}. not: "))<br>ortalama = toplam / 3<br>print(f"Ortalama: {ortalama:.2f}")</pre>;
..sum() kullanmadan da toplayabilirsin: <pre>notlar = [70, 85, 90]<br>toplam = 0<br>for not_ in notlar:<br>    toplam = toplam + not_<br>print(toplam)   # 245</pre> Toplam değişkenini döngünün içinde değil, önünde 0 yap, yoksa her turda sıfırlanır.;
', 'sum sumı ortalama ortalaması ortalamasını ortalamayı'),

(122, '.Bir değişkeni artırmak için <b>+=</b>, azaltmak için <b>-=</b> yazarsın. <b>sayac += 1</b>, <b>sayac = sayac + 1</b> ile aynıdır: <pre>sayac = 0<br>sayac += 1<br>sayac += 1<br>print(sayac)   # 2<br>puan = 10<br>puan -= 3<br>puan *= 2<br>print(puan)    # 14</pre> Ne öğrenmek istersin?;i++ yazımı | geçenleri sayma | sıfırlanan sayaç
..Python''da <b>++</b> ve <b>--</b> yoktur. <b>i++</b> SyntaxError verir, <b>++i</b> ise hata vermez ama hiçbir şey de yapmaz. Her zaman <b>i += 1</b> yaz.;
..Bir koşula uyanları saymak için sayacı döngüden önce 0 yap, koşul tutunca artır: <pre>notlar = [45, 80, 30, 95]<br>gecen = 0<br>for n in notlar:<br>    if n >= 50:<br>        gecen += 1<br>print(gecen, "öğrenci geçti")</pre>;
..Sayacı döngünün içinde 0 yaparsan her turda sıfırlanır. Hiç başlangıç değeri vermezsen de <b>NameError</b> alırsın. Doğru yer, döngünün hemen önüdür.;
', 'artır artir arttır arttir artırmak artirmak arttırmak arttirmak artırma arttırma azalt azaltmak sayaç sayac sayacı sayaci increment'),

(123, '.Bir sayının faktöriyeli, 1''den o sayıya kadar bütün sayıların çarpımıdır: 5! = 1 x 2 x 3 x 4 x 5 = 120. Çarpım için başlangıç değeri 1 olmalı: <pre>n = 5<br>sonuc = 1<br>for i in range(1, n + 1):<br>    sonuc *= i<br>print(n, "faktöriyel =", sonuc)   # 120</pre> Ne öğrenmek istersin?;hazır factorial fonksiyonu | özyinelemeli yazılış | çarpımın sıfır çıkması
..math modülünde hazır bir fonksiyon var: <pre>import math<br>print(math.factorial(5))   # 120</pre>;
..Faktöriyel, kendini çağıran bir fonksiyonla da yazılabilir: <pre>def faktoriyel(n):<br>    if n == 0:<br>        return 1<br>    return n * faktoriyel(n - 1)<br><br>print(faktoriyel(5))   # 120</pre> Bunun adı özyinelemedir. Bana <b>özyineleme</b> yazarsan anlatırım.;
..Çarpımın başlangıç değerini 0 yaparsan her şey 0''la çarpılır ve sonuç hep 0 olur. Toplamda 0''la, çarpımda 1''le başlarsın. Bir de hatırla: 0! tanım gereği 1''dir.;
', 'faktöriyel faktoriyel faktöriyeli faktoriyeli faktöriyelini faktoriyelini factorial hesapla hesaplama hesaplamak'),

(124, '.Bir sayı 1''den büyükse ve 1''le kendisinden başka hiçbir sayıya tam bölünmüyorsa <b>asaldır</b>. 2''den başlayıp bölen ararsın, bulursan asal değildir: <pre>sayi = int(input("Bir sayı gir: "))<br>asal = sayi > 1<br>for i in range(2, sayi):<br>    if sayi % i == 0:<br>        asal = False<br>        break<br>if asal:<br>    print(sayi, "asaldır")<br>else:<br>    print(sayi, "asal değildir")</pre> Ne öğrenmek istersin?;bölenleri bulmak | belli aralıktaki asallar | karekökle hızlandırmak
..Bir sayının bütün bölenlerini bulmak için 1''den sayının kendisine kadar dene: <pre>sayi = 36<br>for i in range(1, sayi + 1):<br>    if sayi % i == 0:<br>        print(i, end=" ")</pre>;
..İç içe iki döngüyle 2''den 50''ye kadar asalları yazdıralım: <pre>for sayi in range(2, 51):<br>    asal = True<br>    for i in range(2, sayi):<br>        if sayi % i == 0:<br>            asal = False<br>            break<br>    if asal:<br>        print(sayi, end=" ")</pre>;
..Sayının karekökünden büyük bir böleni varsa küçük bir böleni de vardır. Bu yüzden kareköke kadar denemek yeter: <pre>sayi = 97<br>asal = sayi > 1<br>for i in range(2, int(sayi ** 0.5) + 1):<br>    if sayi % i == 0:<br>        asal = False<br>        break<br>print(asal)   # True</pre>;
', 'asal asalmı asalmi asallar asalları asallari asaldır prime bölen bölenleri bölenlerini bolenleri bölünebilir'),

(125, '.<b>EBOB</b> (en büyük ortak bölen) için math modülünde <b>gcd()</b> var. <b>EKOK</b> (en küçük ortak kat), iki sayının çarpımının EBOB''a bölümüdür: <pre>import math<br>a, b = 12, 18<br>ebob = math.gcd(a, b)<br>print("EBOB:", ebob)            # 6<br>print("EKOK:", a * b // ebob)   # 36</pre> Ne öğrenmek istersin?;döngüyle ebob bulmak | öklid yöntemi | döngüyle ekok bulmak
..İki sayıyı da tam bölen en büyük sayıyı ararsın: <pre>a, b = 12, 18<br>ebob = 1<br>for i in range(1, min(a, b) + 1):<br>    if a % i == 0 and b % i == 0:<br>        ebob = i<br>print("EBOB:", ebob)</pre>;
..Daha hızlı yol: büyüğü küçüğe böl, kalanla yeniden böl, kalan 0 olunca bölen EBOB''dur: <pre>a, b = 12, 18<br>while b != 0:<br>    a, b = b, a % b<br>print("EBOB:", a)</pre>;
..Büyük sayının katlarını sırayla dene, küçüğe de tam bölünen ilk kat EKOK''tur: <pre>a, b = 4, 6<br>kat = max(a, b)<br>while kat % a != 0 or kat % b != 0:<br>    kat += max(a, b)<br>print("EKOK:", kat)   # 12</pre>;
', 'ebob ebop ekok obeb obep okek ebobu ekoku ebobunu ekokunu gcd lcm'),

(126, '.<b>Fibonacci</b> dizisinde her sayı kendinden önceki iki sayının toplamıdır: 0, 1, 1, 2, 3, 5, 8... İki değişkenle kolayca yazılır: <pre>a, b = 0, 1<br>for i in range(10):<br>    print(a, end=" ")<br>    a, b = b, a + b</pre> Ne öğrenmek istersin?;eşzamanlı atama | terimleri listede saklamak | istenen terimi bulmak
..<b>a, b = b, a + b</b> satırında sağ taraf önce hesaplanır, sonra ikisi birden atanır. Yani yeni a eski b, yeni b eski a ile eski b''nin toplamı olur. Ayrı ayrı yazarsan a değişmiş olacağı için yanlış sonuç alırsın.;
..Terimleri bir listeye ekleyerek de üretebilirsin: <pre>dizi = [0, 1]<br>for i in range(8):<br>    dizi.append(dizi[-1] + dizi[-2])<br>print(dizi)</pre>;
..Bir fonksiyon yazıp istediğin terimi döndürebilirsin: <pre>def fibonacci(n):<br>    a, b = 0, 1<br>    for i in range(n):<br>        a, b = b, a + b<br>    return a<br><br>print(fibonacci(10))   # 55</pre>;
', 'fibonacci fibonaci fibonacchi fibonaçi fibonacciyi'),

(127, '.Bir sayının rakamlarıyla çalışmanın kolay yolu onu metne çevirmektir. Sonra rakamları tek tek dolaşabilir ya da sayabilirsin: <pre>sayi = 2024<br>toplam = 0<br>for rakam in str(sayi):<br>    toplam += int(rakam)<br>print("Rakamların toplamı:", toplam)       # 8<br>print("Basamak sayısı:", len(str(sayi)))   # 4</pre> Ne öğrenmek istersin?;modla basamak bulmak | basamak değerleri | basamakları dolaşmak
..<b>% 10</b> son basamağı verir, <b>// 10</b> son basamağı atar. Sayı 0 olana kadar tekrarlarsın: <pre>sayi = 2024<br>toplam = 0<br>while sayi > 0:<br>    toplam += sayi % 10<br>    sayi //= 10<br>print(toplam)   # 8</pre>;
..Bir basamağı tek başına almak için: <pre>sayi = 375<br>print("Birler:", sayi % 10)           # 5<br>print("Onlar:", sayi // 10 % 10)      # 7<br>print("Yüzler:", sayi // 100)         # 3</pre>;
..Metne çevirince her rakamı ayrı ayrı yazdırabilirsin: <pre>for rakam in str(2024):<br>    print(rakam)</pre>;
', 'basamak basamağı basamagi basamakları basamaklari basamaklarını basamaklarının'),

(128, '.Bir döngünün içine başka bir döngü yazabilirsin. Dıştaki döngünün her turunda içteki döngü baştan sona çalışır: <pre>for i in range(1, 4):<br>    for j in range(1, 4):<br>        print(i, "x", j, "=", i * j)<br>    print()</pre> Ne öğrenmek istersin?;onluk çarpım tablosu | yıldızlarla üçgen | simetrik piramit
..1''den 10''a kadar çarpım tablosunu hizalı yazdıralım. <b>{:4}</b> her sayıya 4 karakterlik yer ayırır: <pre>for i in range(1, 11):<br>    for j in range(1, 11):<br>        print(f"{i * j:4}", end="")<br>    print()</pre>;
..Bir metni sayıyla çarparsan o kadar tekrarlanır. Her satırda bir yıldız fazla yazdır: <pre>for i in range(1, 6):<br>    print("*" * i)</pre> İç içe döngüyle de olur: <pre>for i in range(1, 6):<br>    for j in range(i):<br>        print("*", end="")<br>    print()</pre>;
..Yıldızlardan önce boşluk koyarsan piramit ortalanır: <pre>n = 5<br>for i in range(1, n + 1):<br>    print(" " * (n - i) + "*" * (2 * i - 1))</pre>;
', 'içiçe çarpım carpim tablosu tablosunu piramit piramidi piramidini yıldızlarla yildizlarla yıldızlardan desen deseni merdiven'),

(129, '.Bir listenin elemanları da liste olabilir, böylece satırları ve sütunları olan bir tablo kurarsın. İlk köşeli parantez satırı, ikincisi sütunu seçer: <pre>tablo = [[1, 2, 3],<br>         [4, 5, 6]]<br>print(tablo[1][0])   # 4: ikinci satırın ilk elemanı<br>for satir in tablo:<br>    for deger in satir:<br>        print(deger, end=" ")<br>    print()</pre> Ne öğrenmek istersin?;sütun toplamı | öğrenci karnesi tablosu | boş tablo kurmak
..Her satırdan aynı sıradaki elemanı alarak bir sütunu toplarsın: <pre>tablo = [[1, 2, 3],<br>         [4, 5, 6]]<br>toplam = 0<br>for satir in tablo:<br>    toplam += satir[1]<br>print("İkinci sütunun toplamı:", toplam)   # 7</pre>;
..Her satır bir öğrenci olabilir: önce adı, sonra notları: <pre>notlar = [["Ali", 80, 90], ["Ece", 95, 85]]<br>for ogrenci in notlar:<br>    ortalama = sum(ogrenci[1:]) / 2<br>    print(ogrenci[0], ortalama)</pre>;
..Boş bir tabloyu liste üreteciyle kur: <pre>tablo = [[0] * 3 for i in range(2)]<br>tablo[0][0] = 5<br>print(tablo)   # [[5, 0, 0], [0, 0, 0]]</pre> Dikkat: <b>[[0] * 3] * 2</b> yazarsan iki satır da aynı liste olur, birini değiştirince öbürü de değişir.;
', 'matris matrisi matrisin matrislerin sütun sütunu sütunları sutun sutunu boyutlu ikiboyutlu 2d'),

(130, '.<b>Liste üreteci</b> (list comprehension), bir döngüyle liste doldurmanın tek satırlık yoludur. İstersen sonuna bir koşul da eklersin: <pre>kareler = [x * x for x in range(1, 6)]<br>print(kareler)   # [1, 4, 9, 16, 25]<br>ciftler = [x for x in range(10) if x % 2 == 0]<br>print(ciftler)   # [0, 2, 4, 6, 8]</pre> Ne öğrenmek istersin?;döngülü yazılışı | metinlere uygulamak
..Aynı işi uzun yoldan yazarsan şöyle olur: <pre>kareler = []<br>for x in range(1, 6):<br>    kareler.append(x * x)<br>print(kareler)</pre> Üreteç, bu üç satırı tek satırda söyler.;
..Üreteç her türlü listeyle çalışır: <pre>isimler = ["ali", "ece"]<br>print([ad.capitalize() for ad in isimler])   # [''Ali'', ''Ece'']<br>sayilar = [int(s) for s in "3 5 8".split()]<br>print(sayilar)                              # [3, 5, 8]</pre>;
', 'comprehension comprehensionı üreteç üreteci üreteçle'),

(131, '.Her kelimenin kaç kez geçtiğini saymak için bir sözlük kullan: anahtar kelime, değer sayısı olur. <b>get(kelime, 0)</b> kelime ilk kez geliyorsa 0 verir: <pre>cumle = "elma armut elma kiraz elma"<br>sayim = {}<br>for kelime in cumle.split():<br>    sayim[kelime] = sayim.get(kelime, 0) + 1<br>print(sayim)   # {''elma'': 3, ''armut'': 1, ''kiraz'': 1}</pre> Ne öğrenmek istersin?;en sık geçeni bulmak | harflerin sıklığı | counter kısa yolu
..max() ile sözlüğün en büyük değerli anahtarını bulursun: <pre>sayim = {"elma": 3, "armut": 1, "kiraz": 1}<br>en_sik = max(sayim, key=sayim.get)<br>print(en_sik, sayim[en_sik])   # elma 3</pre>;
..Aynı yol harflerde de işler, metni doğrudan dolaşırsın: <pre>sayim = {}<br>for harf in "merhaba":<br>    sayim[harf] = sayim.get(harf, 0) + 1<br>print(sayim)</pre>;
..collections modülündeki <b>Counter</b> saymayı kendisi yapar: <pre>from collections import Counter<br>sayim = Counter("elma armut elma kiraz elma".split())<br>print(sayim.most_common(2))   # [(''elma'', 3), (''armut'', 1)]</pre>;
', 'sıklık sıklığı sıklığını siklik sikligi frekans frekansı frekansi counter collections kelimesayımı geçen geçtiği kelime kelimeyi split geçtik'),

(132, '.Kullanıcı birkaç sayıyı tek satırda, aralarında boşlukla yazsın istiyorsan girdiyi <b>split()</b> ile parçala, her parçayı int() ile çevir: <pre>metin = input("Sayıları boşlukla yaz: ")<br>sayilar = [int(s) for s in metin.split()]<br>print("Toplam:", sum(sayilar))</pre> Ne öğrenmek istersin?;map kullanmak | virgüllü girdi
..<b>map(int, ...)</b> her parçaya int uygular: <pre>sayilar = list(map(int, input("Sayılar: ").split()))<br>print(sayilar)</pre> Tam iki sayı bekliyorsan <b>a, b = map(int, input().split())</b> yazabilirsin, ama kullanıcı iki sayıdan az ya da çok yazarsa ValueError alırsın.;
..Sayılar virgülle yazılacaksa split''e virgül ver, parçalardaki boşlukları da strip() ile temizle: <pre>metin = input("Sayılar (virgülle): ")<br>sayilar = [int(s.strip()) for s in metin.split(",")]<br>print(max(sayilar))</pre>;
', 'map mapi mapı boşlukla bosluklu boşluklu'),

(133, '.Metinlerin kendilerini sınayan metotları var, hepsi True ya da False verir: <b>isdigit()</b> yalnızca rakam mı, <b>isalpha()</b> yalnızca harf mi, <b>isupper()</b> büyük harf mi diye bakar: <pre>cevap = input("Bir şey yaz: ")<br>if cevap.isdigit():<br>    print("Yalnızca rakam yazdın")<br>elif cevap.isalpha():<br>    print("Yalnızca harf yazdın")<br>else:<br>    print("Karışık bir şey yazdın")</pre> Ne öğrenmek istersin?;isupper sayacı | güçlü parola denetimi | eksi işaretli girdiler
..Metni dolaş ve isupper() tutan harfleri say: <pre>metin = "Ankara İzmir"<br>sayac = 0<br>for h in metin:<br>    if h.isupper():<br>        sayac += 1<br>print(sayac)   # 2</pre>;
..Şifrede en az bir rakam ve en az sekiz karakter olsun: <pre>sifre = "kedi2024"<br>rakam_var = any(h.isdigit() for h in sifre)<br>if rakam_var and len(sifre) >= 8:<br>    print("Şifre uygun")<br>else:<br>    print("Şifre zayıf")</pre>;
..<b>"-5".isdigit()</b> ve <b>"3.5".isdigit()</b> False verir, çünkü eksi işareti ve nokta rakam değildir. Bu tür sayıları da kabul etmek için çevirmeyi try ile dene: <pre>cevap = "-3.5"<br>try:<br>    sayi = float(cevap)<br>    print("Sayı:", sayi)<br>except ValueError:<br>    print("Bu bir sayı değil")</pre>;
', 'isdigit ısdigit isalpha ısalpha isalnum ısalnum isupper ısupper islower ıslower rakammı rakammi harfmi'),

(134, '.Her karakterin bir numarası vardır. <b>ord()</b> karakterin numarasını, <b>chr()</b> numaranın karakterini verir: <pre>print(ord("A"))   # 65<br>print(chr(66))    # B<br>print(ord("ç"))   # 231</pre> Ne öğrenmek istersin?;sezar şifresi | numarayla harf dizmek
..Her harfi alfabede birkaç adım kaydırırsan basit bir şifre elde edersin. Türkçe alfabeyle çalışmak için harfin alfabedeki yerini kullan, <b>%</b> sona gelince başa döndürür: <pre>alfabe = "abcçdefgğhıijklmnoöprsştuüvyz"<br>metin = "merhaba"<br>sifreli = ""<br>for h in metin:<br>    sira = alfabe.index(h)<br>    sifreli += alfabe[(sira + 3) % len(alfabe)]<br>print(sifreli)</pre>;
..chr() ile bir aralıktaki bütün harfleri üretebilirsin: <pre>for n in range(ord("a"), ord("f")):<br>    print(chr(n), end=" ")   # a b c d e</pre>;
', 'ord chr ascii ascıı unicode ünicode sezar caesar'),

(135, '.Kullanıcıya sınırlı sayıda hak vermek için bir sayaç tut, her yanlışta azalt, doğru cevapta <b>break</b> ile çık: <pre>hak = 3<br>while hak > 0:<br>    sifre = input("Şifre: ")<br>    if sifre == "1234":<br>        print("Giriş başarılı")<br>        break<br>    hak -= 1<br>    print("Yanlış! Kalan hakkın:", hak)<br>if hak == 0:<br>    print("Hakkın bitti, hesap kilitlendi")</pre> Ne öğrenmek istersin?;else bloklu deneme | tahmin oyununa hak koymak
..Sayısı belli denemeler için for da olur. Döngünün <b>else</b> bloğu yalnızca döngü break olmadan biterse çalışır: <pre>for deneme in range(3):<br>    sifre = input("Şifre: ")<br>    if sifre == "1234":<br>        print("Giriş başarılı")<br>        break<br>else:<br>    print("Hakkın bitti")</pre>;
..Aynı yolu sayı tahmin oyununda da kullanabilirsin: tahminleri bir for döngüsüyle say, bilince break ile çık. Bana <b>tahmin oyunu</b> yazarsan bütün oyunu gösteririm.;
', 'hak hakkı hakki hakkın hakla hakkım haklı kilit kilitle kilitlensin bloke'),

(136, '.Basit bir hesap makinesi iki sayı ve bir işlem ister, sonra if ve elif ile hangi işlemin yapılacağına karar verir: <pre>a = float(input("Birinci sayı: "))<br>islem = input("İşlem (+ - * /): ")<br>b = float(input("İkinci sayı: "))<br>if islem == "+":<br>    print(a + b)<br>elif islem == "-":<br>    print(a - b)<br>elif islem == "*":<br>    print(a * b)<br>elif islem == "/":<br>    print(a / b)<br>else:<br>    print("Bilinmeyen işlem")</pre> Ne öğrenmek istersin?;böleni denetlemek | sürekli çalışan makine | yanlış girdiye dayanıklılık
..Bölmeden önce bölenin 0 olup olmadığına bak, yoksa ZeroDivisionError alırsın: <pre>a, b = 8.0, 0.0<br>if b == 0:<br>    print("Sıfıra bölünemez")<br>else:<br>    print(a / b)</pre>;
..Hesap makinesini bir <b>while True</b> döngüsüne koyarsan kullanıcı q yazana kadar işlem yapar: <pre>while True:<br>    islem = input("İşlem (+ - veya q): ")<br>    if islem == "q":<br>        break<br>    a = float(input("Birinci sayı: "))<br>    b = float(input("İkinci sayı: "))<br>    if islem == "+":<br>        print(a + b)<br>    elif islem == "-":<br>        print(a - b)</pre>;
..Kullanıcı sayı yerine harf yazarsa float() ValueError verir. try ve except ile yakalayıp uyar: <pre>try:<br>    a = float(input("Birinci sayı: "))<br>    print("Girdiğin:", a)<br>except ValueError:<br>    print("Lütfen bir sayı yaz")</pre>;
', 'makinesi makinası makinasi makine makina calculator hesapmakinesi toplama çıkarma çarpma bölme'),

(137, '.Bilgisayar gizli bir sayı tutar, kullanıcı bulana kadar tahmin eder, program da her tahminde ipucu verir: <pre>import random<br>gizli = random.randint(1, 10)<br>tahmin = 0<br>deneme = 0<br>while tahmin != gizli:<br>    tahmin = int(input("Tahminin (1-10): "))<br>    deneme += 1<br>    if tahmin > gizli:<br>        print("Daha küçük bir sayı söyle")<br>    elif gizli > tahmin:<br>        print("Daha büyük bir sayı söyle")<br>print(deneme, "denemede bildin!")</pre> Ne öğrenmek istersin?;tahmin hakkını sınırlamak | yeniden oynamak
..Hakları bir for döngüsüyle sınırla, bilince break ile çık: <pre>import random<br>gizli = random.randint(1, 10)<br>for deneme in range(5):<br>    tahmin = int(input("Tahminin: "))<br>    if tahmin == gizli:<br>        print("Bildin!")<br>        break<br>else:<br>    print("Hakkın bitti, sayı", gizli, "idi")</pre>;
..Bütün oyunu bir döngüye koy ve her oyundan sonra sor: <pre>import random<br>while True:<br>    gizli = random.randint(1, 10)<br>    tahmin = 0<br>    while tahmin != gizli:<br>        tahmin = int(input("Tahminin: "))<br>    print("Bildin!")<br>    if input("Tekrar oynayalım mı? (e/h): ") != "e":<br>        break</pre>;
', 'tahmin tahmini tahminin tahmine tahminler tuttugu tuttum'),

(138, '.Taş kağıt makas oyununda bilgisayar <b>random.choice</b> ile seçer. Hangi seçimin hangisini yendiğini bir sözlükte tutarsan karşılaştırma kısalır: <pre>import random<br>secenekler = ["taş", "kağıt", "makas"]<br>yener = {"taş": "makas", "kağıt": "taş", "makas": "kağıt"}<br>bilgisayar = random.choice(secenekler)<br>oyuncu = input("taş, kağıt ya da makas: ").lower()<br>print("Bilgisayar:", bilgisayar)<br>if oyuncu == bilgisayar:<br>    print("Berabere")<br>elif yener.get(oyuncu) == bilgisayar:<br>    print("Kazandın!")<br>else:<br>    print("Kaybettin")</pre> Ne öğrenmek istersin?;yanlış yazılan seçim | skor tutmak
..Oyuncunun yazdığı seçeneklerden biri değilse uyar: <pre>secenekler = ["taş", "kağıt", "makas"]<br>oyuncu = input("taş, kağıt ya da makas: ").lower()<br>if oyuncu not in secenekler:<br>    print("Geçersiz seçim")<br>else:<br>    print("Seçimin:", oyuncu)</pre> Geçerli bir seçim gelene kadar sormak için girdiyi <b>while oyuncu not in secenekler:</b> döngüsünün içinde iste.;
..Üç tur oynat ve kazançları say: <pre>import random<br>secenekler = ["taş", "kağıt", "makas"]<br>yener = {"taş": "makas", "kağıt": "taş", "makas": "kağıt"}<br>skor = 0<br>for tur in range(3):<br>    oyuncu = random.choice(secenekler)<br>    bilgisayar = random.choice(secenekler)<br>    if yener[oyuncu] == bilgisayar:<br>        skor += 1<br>print("Kazandığın tur:", skor)</pre>;
', 'taş tas kağıt kağıdı kagit makas makası'),

(139, '.Bir fonksiyonun içinde değer verdiğin değişken <b>yereldir</b>: yalnızca o fonksiyonun içinde yaşar. Dışarıdaki bir değişkeni fonksiyonun içinde değiştirmek için <b>global</b> yazarsın: <pre>puan = 0<br><br>def puan_ekle():<br>    global puan<br>    puan += 10<br><br>puan_ekle()<br>print(puan)   # 10</pre> Ne öğrenmek istersin?;global yazmayınca | global yerine return
..global yazmadan dışarıdaki değişkeni içeride değiştirmeye çalışırsan <b>UnboundLocalError</b> alırsın, çünkü Python onu yeni bir yerel değişken sanar: <pre>sayac = 0<br><br>def artir():<br>    sayac += 1<br><br>artir()   # UnboundLocalError</pre>;
..Çoğu zaman daha temiz yol, değeri parametreyle alıp return ile geri vermektir: <pre>def puan_ekle(puan):<br>    return puan + 10<br><br>puan = 0<br>puan = puan_ekle(puan)<br>print(puan)   # 10</pre>;
', 'global globali yerel local scope kapsam kapsamı unboundlocalerror'),

(140, '.<b>lambda</b>, tek satırlık küçük ve isimsiz bir fonksiyondur. En çok sıralarken ya da en büyüğü ararken ölçü vermek için kullanılır: <pre>kare = lambda x: x * x<br>print(kare(5))   # 25<br>ogrenciler = [("Ali", 72), ("Ece", 95), ("Can", 60)]<br>ogrenciler.sort(key=lambda o: o[1])<br>print(ogrenciler)</pre> Ne öğrenmek istersin?;def karşılığı | key parametresiyle sıralamak
..Yukarıdaki kare, def ile şöyle yazılır: <pre>def kare(x):<br>    return x * x<br><br>print(kare(5))</pre> Birden çok satır gerekiyorsa her zaman def kullan.;
..key, her elemanın neye göre karşılaştırılacağını söyler: <pre>kelimeler = ["elma", "kivi", "karpuz"]<br>print(sorted(kelimeler, key=len))        # kısadan uzuna<br>print(max(kelimeler, key=lambda k: len(k)))   # en uzun</pre>;
', 'lambda lamp lambdası lambdasi lambdayla isimsiz anonim'),

(141, '.Kendini çağıran fonksiyona <b>özyinelemeli</b> (recursive) denir. Her çağrı sorunu biraz küçültür ve bir <b>durma koşulu</b> fonksiyonu bitirir: <pre>def geri_say(n):<br>    if n == 0:<br>        print("Başla!")<br>        return<br>    print(n)<br>    geri_say(n - 1)<br><br>geri_say(3)</pre> Ne öğrenmek istersin?;durma koşulu | recursionerror
..Durma koşulu, fonksiyonun kendini artık çağırmadığı durumdur. Örnekte <b>n == 0</b> olunca fonksiyon biter. Her çağrıda n bir azaldığı için bu an mutlaka gelir. Faktöriyel de aynı kalıpla yazılır: bana <b>faktöriyel</b> yazarsan gösteririm.;
..Durma koşulu yoksa ya da hiç gelmiyorsa fonksiyon kendini durmadan çağırır ve Python bir süre sonra <b>RecursionError</b> verir: <pre>def sonsuz(n):<br>    return sonsuz(n + 1)<br><br>sonsuz(1)   # RecursionError</pre> Durma koşulunu ve her çağrıda değerin ona doğru yaklaştığını kontrol et.;
', 'özyineleme ozyineleme özyinelemeli ozyinelemeli rekürsif rekursif recursive recursion recursionerror'),

(142, '.<b>time</b> modülündeki <b>sleep()</b> programı verdiğin saniye kadar bekletir: <pre>import time<br>for i in range(3, 0, -1):<br>    print(i)<br>    time.sleep(1)   # 1 saniye bekle<br>print("Başla!")</pre> Ne öğrenmek istersin?;bugünün tarihi | geçen süreyi ölçmek
..Tarih ve saat için <b>datetime</b> modülünü kullan. <b>strftime</b> ile istediğin biçimde yazarsın: <pre>from datetime import datetime<br>simdi = datetime.now()<br>print(simdi.strftime("%d.%m.%Y %H:%M"))<br>print("Yıl:", simdi.year)</pre>;
..İşin başında ve sonunda <b>time.time()</b> al, farkı geçen saniyedir: <pre>import time<br>baslangic = time.time()<br>input("Hazır olunca Enter''a bas: ")<br>print("Geçen süre:", round(time.time() - baslangic, 2), "saniye")</pre>;
', 'time timei sleep sleepi bekle bekletmek beklet beklesin bekletme saniye saniyelik datetime tarih tarihi tarihini saat saati saatini kronometre'),

(143, '.Dosyadan okunan her satır bir metindir. Sayılarla hesap yapmak için her satırı <b>int()</b> ya da <b>float()</b> ile çevirirsin: <pre>with open("sayilar.txt", "w", encoding="utf-8") as f:<br>    f.write("10\n25\n7\n")<br><br>toplam = 0<br>with open("sayilar.txt", encoding="utf-8") as f:<br>    for satir in f:<br>        toplam += int(satir)<br>print("Toplam:", toplam)   # 42</pre> Ne öğrenmek istersin?;dosyadaki boş kısımlar | boşluklu rakam dizileri
..Dosyanın sonunda boş bir satır varsa <b>int("")</b> ValueError verir. Boş satırları atla: <pre>with open("sayilar.txt", "w", encoding="utf-8") as f:<br>    f.write("10\n\n25\n")<br><br>toplam = 0<br>with open("sayilar.txt", encoding="utf-8") as f:<br>    for satir in f:<br>        if satir.strip():<br>            toplam += int(satir)<br>print(toplam)   # 35</pre>;
..Sayılar bir satırda boşlukla yazılıysa satırı split() ile parçala: <pre>with open("notlar2.txt", "w", encoding="utf-8") as f:<br>    f.write("70 85 90\n")<br><br>with open("notlar2.txt", encoding="utf-8") as f:<br>    for satir in f:<br>        sayilar = [int(s) for s in satir.split()]<br>        print("Ortalama:", sum(sayilar) / len(sayilar))</pre>;
', 'dosyadaki dosyadakileri dosyadakiler dosyasında dosyasindaki satırda satirda okuyup'),

(144, '.Türkçe harfler dosyada bozuk çıkıyorsa ya da <b>UnicodeDecodeError</b> alıyorsan, dosya başka bir karakter kodlamasıyla okunuyordur. Dosyayı açarken kodlamayı her zaman açıkça yaz: <pre>with open("sehirler.txt", "w", encoding="utf-8") as f:<br>    f.write("İzmir\nÇanakkale\n")<br><br>with open("sehirler.txt", encoding="utf-8") as f:<br>    print(f.read())</pre> Ne öğrenmek istersin?;dosya başka kodlamada | errors parametresi
..Eski Windows programlarıyla kaydedilmiş Türkçe dosyalar çoğu zaman <b>cp1254</b> kodlamasındadır: <pre>with open("eski.txt", "w", encoding="cp1254") as f:<br>    f.write("Çalışkan öğrenci\n")<br><br>with open("eski.txt", encoding="cp1254") as f:<br>    print(f.read())</pre>;
..Hangi kodlama olduğunu bilmiyorsan <b>errors="replace"</b> okunamayan karakterlerin yerine işaret koyar, program durmaz. En iyisi dosyayı metin düzenleyicide UTF-8 olarak yeniden kaydetmektir. <pre>with open("sehirler.txt", "w", encoding="utf-8") as f:<br>    f.write("Muğla\n")<br><br>with open("sehirler.txt", encoding="ascii", errors="replace") as f:<br>    print(f.read())</pre>;
', 'unicodedecodeerror ünicodedecodeerror unicodeencodeerror ünicodeencodeerror encoding encodingi utf utf8 kodlama kodlaması charmap'),

(145, '.İki listeyi <b>+</b> ile birleştirirsen yeni bir liste elde edersin. Bir listeyi öbürünün sonuna eklemek için <b>extend()</b> kullan: <pre>a = [1, 2]<br>b = [3, 4]<br>c = a + b<br>print(c)        # [1, 2, 3, 4]<br>a.extend(b)<br>print(a)        # [1, 2, 3, 4]</pre> Ne öğrenmek istersin?;append yerine extend | listeyi metne dönüştürmek
..<b>append</b> verdiğini tek bir eleman olarak ekler, liste verirsen listenin içine liste koyar. <b>extend</b> ise elemanları tek tek ekler: <pre>a = [1, 2]<br>a.append([3, 4])<br>print(a)   # [1, 2, [3, 4]]<br>b = [1, 2]<br>b.extend([3, 4])<br>print(b)   # [1, 2, 3, 4]</pre>;
..Metinlerden oluşan bir listeyi tek bir metin yapmak için <b>join</b> kullan, sayılar varsa önce str() ile çevir: <pre>sehirler = ["Ankara", "İzmir"]<br>print(", ".join(sehirler))                 # Ankara, İzmir<br>sayilar = [1, 2, 3]<br>print("-".join(str(s) for s in sayilar))   # 1-2-3</pre>;
', 'extend extendi birleştir birleştirmek birleştirme birlestir birlestirmek'),

(146, '.<b>b = a</b> yazmak listeyi kopyalamaz: iki ad da aynı listeyi gösterir, birinde yaptığın değişiklik öbüründe de görünür. Gerçek bir kopya için <b>copy()</b> kullan: <pre>a = [1, 2, 3]<br>b = a<br>b.append(4)<br>print(a)        # [1, 2, 3, 4]<br>c = a.copy()<br>c.append(5)<br>print(a, c)     # [1, 2, 3, 4] [1, 2, 3, 4, 5]</pre> Ne öğrenmek istersin?;kopyalamanın öbür yolları | katmanlı listeyi kopyalamak
..<b>a[:]</b> ve <b>list(a)</b> de yeni bir liste verir: <pre>a = [1, 2, 3]<br>b = a[:]<br>c = list(a)<br>b.append(9)<br>print(a, b, c)   # [1, 2, 3] [1, 2, 3, 9] [1, 2, 3]</pre>;
..copy() yalnızca dıştaki listeyi kopyalar, içteki listeler ortak kalır. Her katmanı kopyalamak için <b>copy.deepcopy()</b> kullan: <pre>import copy<br>tablo = [[1, 2], [3, 4]]<br>yedek = copy.deepcopy(tablo)<br>yedek[0][0] = 99<br>print(tablo)   # [[1, 2], [3, 4]]</pre>;
', 'kopya kopyası kopyasını kopyala kopyalamak kopyalama copy copyi klon'),

(147, '.Bir fonksiyon birden çok değeri virgülle ayırarak döndürebilir. Python bunları bir demet yapar, sen de ayrı değişkenlere dağıtırsın: <pre>def en_kucuk_en_buyuk(sayilar):<br>    return min(sayilar), max(sayilar)<br><br>kucuk, buyuk = en_kucuk_en_buyuk([4, 9, 1, 7])<br>print(kucuk, buyuk)   # 1 9</pre> Ne öğrenmek istersin?;dönen demeti kullanmak | bölümle kalan birlikte
..Değerleri ayrı değişkenlere dağıtmazsan bir demet alırsın ve elemanlarına sıra numarasıyla ulaşırsın: <pre>def bolme(a, b):<br>    return a // b, a % b<br><br>sonuc = bolme(17, 5)<br>print(sonuc)      # (3, 2)<br>print(sonuc[1])   # 2</pre>;
..Python''un hazır <b>divmod()</b> fonksiyonu da bölümü ve kalanı birlikte döndürür: <pre>bolum, kalan = divmod(17, 5)<br>print(bolum, kalan)   # 3 2</pre>;
', 'divmod divmodu çoklu'),

(148, '.Bir sayıyı ikilik tabana <b>bin()</b>, on altılık tabana <b>hex()</b> çevirir. Başka tabandaki bir metni onluk sayıya çevirmek için <b>int()</b>''e tabanı da verirsin: <pre>print(bin(10))          # 0b1010<br>print(hex(255))         # 0xff<br>print(int("1010", 2))   # 10<br>print(int("ff", 16))    # 255</pre> Ne öğrenmek istersin?;0b öneki olmadan | bölerek ikiliğe çevirmek
..Başındaki <b>0b</b> olmadan yazmak için format() ya da f-string kullan: <pre>sayi = 10<br>print(format(sayi, "b"))   # 1010<br>print(f"{sayi:08b}")       # 00001010</pre>;
..Okulda öğrendiğin yol: sayıyı 2''ye böl, kalanları tersten yaz: <pre>sayi = 13<br>ikilik = ""<br>while sayi > 0:<br>    ikilik = str(sayi % 2) + ikilik<br>    sayi //= 2<br>print(ikilik)   # 1101</pre>;
', 'ikilik ikili binary bin onaltılık onaltilik hexadecimal hex sekizlik oct taban tabanı tabanına tabanda tabanlar'),

(149, '.<b>del</b> bir listeden sıra numarasıyla, bir sözlükten anahtarıyla eleman siler: <pre>renkler = ["kırmızı", "yeşil", "mavi"]<br>del renkler[0]<br>print(renkler)   # [''yeşil'', ''mavi'']<br>stok = {"elma": 5, "armut": 3}<br>del stok["armut"]<br>print(stok)      # {''elma'': 5}</pre> Ne öğrenmek istersin?;değere göre silmek | sözlükte pop | döngüde silmek
..Sırasını değil değerini biliyorsan listede <b>remove()</b> kullan. Silmeden önce in ile bakarsan ValueError almazsın: <pre>renkler = ["kırmızı", "yeşil", "mavi"]<br>if "yeşil" in renkler:<br>    renkler.remove("yeşil")<br>print(renkler)</pre>;
..<b>pop()</b> anahtarı silerken değerini de verir. İkinci değer, anahtar yoksa ne döneceğini söyler, böylece KeyError almazsın: <pre>stok = {"elma": 5}<br>adet = stok.pop("elma", 0)<br>print(adet, stok)         # 5 {}<br>print(stok.pop("kivi", 0))  # 0</pre>;
..Bir listeyi dolaşırken ondan eleman silmek elemanların atlanmasına yol açar. Onun yerine tutmak istediklerinden yeni bir liste kur: <pre>notlar = [40, 75, 30, 90]<br>gecenler = [n for n in notlar if n >= 50]<br>print(gecenler)   # [75, 90]</pre>;
', 'del delete sil silinsin silmek silme silemiyorum');

-- Lessons that follow the course further: how the turtle's window looks and
-- coloured patterns, the two ways of walking a list, what one can make with
-- Python, and how the learner finds out whether a program is right.
INSERT INTO Dialogs (Id, Dialog, DialogKeyword) VALUES
(150, '.Kaplumbağanın ve penceresinin görünüşünü sen seçersin: <b>shape()</b> kaplumbağanın biçimini, <b>bgcolor()</b> arka planın rengini, <b>title()</b> pencerenin başlığını değiştirir: <pre>import turtle<br>turtle.bgcolor("lightblue")<br>turtle.title("Benim çizimim")<br>t = turtle.Turtle()<br>t.shape("turtle")<br>t.color("darkgreen")<br>t.forward(100)<br>turtle.done()</pre> Ne öğrenmek istersin?;kaplumbağanın öbür biçimleri | çizimin üstüne yazı | kaplumbağayı gizlemek
..Kaplumbağa altı biçimden birini alabilir: <b>"arrow"</b>, <b>"turtle"</b>, <b>"circle"</b>, <b>"square"</b>, <b>"triangle"</b> ve başlangıçtaki ok ucu <b>"classic"</b>. <b>shapesize()</b> kaplumbağayı büyütür, <b>stamp()</b> bulunduğu yere kendi resmini basar: <pre>import turtle<br>t = turtle.Turtle()<br>t.shapesize(2)<br>t.penup()<br>t.goto(-150, 0)<br>for bicim in ["arrow", "turtle", "circle", "square", "triangle", "classic"]:<br>    t.shape(bicim)<br>    t.stamp()<br>    t.forward(60)<br>turtle.done()</pre>;
..<b>write()</b> kaplumbağanın durduğu yere yazı yazar. <b>align</b> yazının kaplumbağaya göre yerini ("left", "center" ya da "right"), <b>font</b> yazı tipini, boyutunu ve kalınlığını söyler: <pre>import turtle<br>t = turtle.Turtle()<br>t.hideturtle()<br>t.penup()<br>t.goto(0, 100)<br>t.write("Merhaba!", align="center", font=("Arial", 24, "bold"))<br>t.goto(0, 50)<br>t.write("turtle ile yazı", align="center", font=("Arial", 14, "normal"))<br>turtle.done()</pre> Yazı kaplumbağayı yerinden oynatmaz. Yazının sonuna gitsin istersen <b>move=True</b> ekle.;
..<b>hideturtle()</b> kaplumbağayı gizler, çizdikleri pencerede kalır. <b>showturtle()</b> onu yeniden gösterir. Çizim bitince gizlersen resmin temiz görünür: <pre>import turtle<br>t = turtle.Turtle()<br>t.color("red")<br>for i in range(4):<br>    t.forward(80)<br>    t.left(90)<br>t.hideturtle()<br>turtle.done()</pre> Kaplumbağa hiç görünmesin istersen onu çizimden önce gizle, çizim yine olur.;
', 'shape shapei shapesize bgcolor title titlei başlık başlığı başlığını başlığına baslik basligi write writei hideturtle showturtle stamp görünüm görünümü görünüş görünüşü gorunum biçim biçimi biçimini biçimde bicim font align ortala ortalamak arkaplan arkaplanı turtle kaplumbağa kaplumbağanın kaplumbaganin kaplumbak'),

(151, '.Renkli desenlerin sırrı döngüdür: döngü her dönüşünde çizgiyi uzatır, yönü çevirir ve rengi bir listeden sırayla alır. <b>speed(0)</b> en hızlı çizimi seçer, uzun desenler çabuk biter: <pre>import turtle<br>turtle.bgcolor("black")<br>t = turtle.Turtle()<br>t.speed(0)<br>renkler = ["red", "orange", "yellow", "green", "blue", "purple"]<br>for i in range(120):<br>    t.pencolor(renkler[i % len(renkler)])<br>    t.forward(i * 2)<br>    t.left(59)<br>turtle.done()</pre> Ne öğrenmek istersin?;renkleri sırayla seçmek | dairelerle çiçek | sarmalın açısı
..<b>i % len(renkler)</b>, i''nin renk sayısına bölümünden kalandır: 0, 1, 2, 0, 1, 2... diye gider, liste bitince başa döner. Her çizgiye bir renk yetiyorsa listeyi doğrudan da dolaşabilirsin: <pre>import turtle<br>t = turtle.Turtle()<br>t.pensize(5)<br>renkler = ["red", "green", "blue"]<br>for renk in renkler:<br>    t.color(renk)<br>    t.forward(100)<br>    t.left(120)<br>turtle.done()</pre>;
..Aynı noktadan başlayan daireleri her seferinde biraz döndürürsen çiçeğe benzeyen bir desen çıkar. 36 daire ve her birinden sonra 10 derece: 36 x 10 = 360, yani tam bir tur: <pre>import turtle<br>t = turtle.Turtle()<br>t.speed(0)<br>renkler = ["red", "magenta", "blue", "cyan"]<br>for i in range(36):<br>    t.color(renkler[i % len(renkler)])<br>    t.circle(100)<br>    t.left(10)<br>turtle.done()</pre>;
..Dönüş açısı desenin biçimini belirler: 90 derece kare, 120 derece üçgen bir sarmal çizer. 91 gibi bir sayıda ise köşeler hep bir derece kayar ve desen dönerek büyür: <pre>import turtle<br>t = turtle.Turtle()<br>t.speed(0)<br>aci = 91<br>uzunluk = 5<br>for i in range(100):<br>    t.forward(uzunluk)<br>    t.left(aci)<br>    uzunluk += 3<br>turtle.done()</pre> aci''nin değerini değiştirip yeniden çalıştır: her sayı başka bir desen çizer.;
', 'desen deseni desenler desenleri desenli sarmal sarmalı sarmalın spiral spirali girdap çiçek cicek mandala rengarenk renkli turtle kaplumbağa kaplumbak'),

(152, '.Bir listeyi iki yolla dolaşırsın. <b>for x in liste</b> her turda bir elemanın kendisini verir. <b>for i in range(len(liste))</b> ise sıra numaralarını verir, elemana <b>liste[i]</b> ile ulaşırsın: <pre>meyveler = ["elma", "armut", "kiraz"]<br>for meyve in meyveler:<br>    print(meyve)<br>for i in range(len(meyveler)):<br>    print(i, meyveler[i])</pre> Yalnızca elemanlar gerekiyorsa ilki daha kısa ve açıktır. Hangisini ne zaman kullanmalı?;listedeki değeri güncellemek | kaçıncı eleman olduğu | enumerate kısayolu
..<b>for n in notlar</b> döngüsünde n''ye yeni bir değer verirsen liste değişmez, çünkü n o turdaki elemanın yalnızca adıdır. Listedeki değeri değiştirmek için sıra numarasıyla yaz: <pre>notlar = [50, 70, 90]<br>for n in notlar:<br>    n = n + 10<br>print(notlar)   # [50, 70, 90], değişmedi<br>for i in range(len(notlar)):<br>    notlar[i] = notlar[i] + 10<br>print(notlar)   # [60, 80, 100]</pre>;
..Elemanın kaçıncı olduğunu yazdırman ya da yanındaki elemana bakman gerekiyorsa sıra numarası lazım. Her günü bir öncekiyle karşılaştıralım. Son elemanın bir sonrakisi olmadığı için döngü bir eksik döner: <pre>sicaklik = [12, 15, 11, 18]<br>for i in range(len(sicaklik) - 1):<br>    if sicaklik[i + 1] > sicaklik[i]:<br>        print(f"{i + 2}. gün bir önceki günden sıcak")</pre>;
..<b>enumerate()</b> her turda ikisini birden verir: sıra numarasını ve elemanı. <b>start=1</b> saymayı 1''den başlatır: <pre>isimler = ["Ali", "Ece", "Can"]<br>for sira, isim in enumerate(isimler, start=1):<br>    print(sira, isim)<br>notlar = [50, 70, 90]<br>for i, n in enumerate(notlar):<br>    notlar[i] = n + 5<br>print(notlar)   # [55, 75, 95]</pre>;
', 'enumerate enumeratei enumarate dolaş dolaşmak dolaşma dolaşırken dolaşıp dolasmak dolasirken gezmek gezinmek elemanlarını elemanlarında kaçıncı kacinci konumu konumunu konumuyla len'),

(153, '.Python''la çok şey yapabilirsin: oyunlar, çizimler, işini kolaylaştıran küçük araçlar, dosyalardaki verilerle hesaplar... Hepsini bu editörde yazıp çalıştırabilirsin. Küçük bir başlangıç, zar atan bir program: <pre>import random<br>zar = random.randint(1, 6)<br>print("Zar:", zar)</pre> Hangisiyle başlayalım?;oyun yazmak | işe yarar araçlar | dosyalardaki bilgiler | pygame oyunları
..İlk oyunlar için bilgisayarın tuttuğu sayıyı bulmaya çalıştığın tahmin oyunu çok uygundur, sonra taş kağıt makas gelir. Bana <b>sayı tahmin oyunu</b> yazarsan bütün oyunu, <b>taş kağıt makas</b> yazarsan o oyunu, <b>turtle</b> yazarsan kaplumbağayla çizime başlamayı gösteririm.;
..Günlük işleri kolaylaştıran küçük programlar yazabilirsin: bir hesap makinesi, not ortalaması, birim çevirici... <pre>km = float(input("Kaç kilometre? "))<br>print(km, "km =", round(km * 0.621, 2), "mil")</pre> Bana <b>hesap makinesi</b> yazarsan adım adım bir hesap makinesi kurarız, <b>ortalama</b> yazarsan not ortalamasını anlatırım.;
..Python dosyalardaki verileri okur, sayar, toplar ve sonucu yeni bir dosyaya yazar: bir sınıfın notları, bir metindeki kelimeler... <pre>with open("notlar.txt", "w", encoding="utf-8") as f:<br>    f.write("70\n85\n90\n")<br><br>with open("notlar.txt", encoding="utf-8") as f:<br>    notlar = [int(satir) for satir in f]<br>print("Ortalama:", sum(notlar) / len(notlar))</pre> Bana <b>dosya</b> yazarsan dosya okumayı, <b>kelime sıklığı</b> yazarsan bir metindeki kelimeleri saymayı anlatırım.;
..Hareketli, sesli ve klavyeyle oynanan oyunlar için <b>pygame</b> paketi var. Python''la birlikte gelmez: şeridin <b>Ayarlar</b> sekmesindeki <b>Paket Yöneticisi</b> düğmesiyle (<b>F8</b>) kurarsın. Bana <b>paket yöneticisi</b> yazarsan kurmayı adım adım anlatırım. Önce turtle ve tahmin oyunuyla başlarsan pygame''e geçmek kolay olur.;
', 'fikir fikri fikirler fikirleri uygulama uygulamalar'),

(154, '.Ben senin kodunu çalıştıramam, o yüzden doğru olup olmadığını kesin söyleyemem. Ama nasıl anlayacağını gösterebilirim: programını sağ üst köşedeki yeşil <b>Çalıştır</b> düğmesine basarak ya da <b>F12</b> tuşuna basarak çalıştır ve ne olduğuna bak. Hata çıkmazsa birkaç farklı girdiyle dene. Nereden başlayalım?;terminaldeki mesajı okumak | editörün altındaki liste | birkaç girdiyle denemek
..Program bir hatayla durursa terminal penceresinde Python''un hata mesajı görünür. Önce en alttaki satırını oku: hatanın adı ve kısa açıklaması oradadır. Hemen üstünde hatanın kaçıncı satırda olduğu yazar (<i>line 2</i>, 2. satır demektir): <pre>sayi = 5<br>print(sayii)   # NameError</pre> O son satırı bana yazarsan ne anlama geldiğini anlatırım. Bana <b>hata</b> yazarsan hata mesajlarını okumayı anlatırım.;
..Çalıştırdığında editör kodunu da denetler. Bir hata bulursa altta <b>Hata Listesi</b> açılır: hatanın Türkçe açıklaması, dosyanın adı ve satır numarası orada yazar. Bir hataya tıklarsan editör o satıra gider ve satırın altını kırmızıyla çizer. Hata kalmadığında liste kendiliğinden kapanır.;
..Hata çıkmaması programın doğru olduğunu göstermez, sonucu da kontrol et. Cevabını bildiğin birkaç girdi seç, programı her biriyle çalıştır ve çıkanı elle hesapladığınla karşılaştır. Sınırdaki değerleri de dene: 0, eksi bir sayı, boş bir cevap. Denemeleri koda da yazabilirsin: <b>assert</b> doğruysa hiçbir şey demez, yanlışsa program orada <b>AssertionError</b> verir: <pre>def ortalama(sayilar):<br>    return sum(sayilar) / len(sayilar)<br><br>assert ortalama([10, 20]) == 15<br>assert ortalama([7]) == 7<br>assert ortalama([-4, 4]) == 0<br>print("Denemelerin hepsi tuttu")</pre>;
', 'doğrumu dogrumu doğruluk dogruluk yanlışmı yanlismi incele incelemek incelesene test testi testle assert sınamak denemek deneyerek denedim');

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
(39, '.*\b(robot musun|bot musun|insan mısın|insan mı cevap|hoca mı cevap)'),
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
(51, '([^ ]+ ){1,3}anlamadım'),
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
(92, '(anlamadım|anlayamadım|anlamıyorum|kafam karıştı|hiçbir şey anlamadım)'),
(93, '(aferin|bravo|harika|süper|mükemmel|muhteşem|çok güzel|helal olsun)\b'),
(94, '(of+|uf+|offf|yapamıyorum|beceremiyorum|bıktım|çok zor|zor geliyor|sinir oldum|olmuyor|pes ediyorum|çıldıracağım)\b'),
(95, '(güle güle|kendine iyi bak|hoşça kalın|sonra görüşürüz|bay|bb)\b'),
(96, 'çok (teşekkürler|teşekkür ederim|sağ ol|sağol)'),
(97, '(örnek|örneğini) (verir misin|verebilir misin|gösterir misin|göster|yazar mısın)');

-- Chat and feelings, answered before any lesson is looked for: a short,
-- kind reply that turns back to Python. The text is matched anywhere in the
-- sentence; letters with and without their Turkish marks match alike.
INSERT INTO Questions (Id, Question, Kind) VALUES
(98, '.*\b(sıkıldım|sıkılıyorum|sıkılıyom|sıkılıyo|çok sıkıcı|sıkıcı geliyor|bunaldım)', 'duygu'),
(99, '(?!.*\b(ama|fakat|ancak|hata|hatası|neden|niye|nasıl)\b).*\b(çalıştı|başardım|başardık|mutluyum|çok sevindim|yaşasın|tebrik etti|ilk bitiren|kodum çalıştı)\b', 'duygu'),
(100, '.*\b(moralim bozuk|moralim çok bozuk|kötü geçti|berbat geçti|çok üzgünüm|çok üzüldüm|kafam durdu|kafam çok dolu|kafam dolu|stresliyim|strese girdim|geçemeyeceğim|geçemicem|başaramayacağım|yetiştiremiyorum|vakit ayıramıyorum)', 'duygu'),
(101, '.*\b(herkes anlıyor|bir ben anlamıyorum|benden hep önce|benden önce bitiriyo|benden daha iyi|benden hızlı|aptalım|yeteneğim yok|ben beceremiyorum|zorlanıyorum|öğrenebilir miyim|bu yaştan sonra|bu saatten sonra)', 'duygu'),
(102, '.*\b(hiç ?bir? ?şey çalışmıyo|hiçbir şeyim çalışmıyo|bıktım|sinir oldum|sinirlendim|pes ediyorum|nefret ediyorum|çıldıracağım|delireceğim)', 'duygu'),
(103, '.*\b(acıktım|karnım aç|uykum var|uykum geldi|çok yoruldum|yoruldum|yorgunum|çok yorgun|yorgun geldim|kafam almıyor|kafam hiç almıyor)\b', 'duygu'),
(104, '.*\b(fener|fenerbahçe|galatasaray|gs|fb|bjk|beşiktaş|trabzonspor|hangi takım|takım tutuyor|takımı tutuyorsun|futbol)\b', 'sohbet'),
(105, '.*\b(en sevdiğin|sevdiğin oyun|oyun oynar mısın|oyun oynuyor musun|minecraft|hobin ne)', 'sohbet'),
(106, '.*\b(yapay zek[aâ]\b.*\b(yerine|gelecek|meslek|iş)|mühendis|üniversitede işime|işime yarar mı|meslek olarak|iş bulur muyum)', 'sohbet'),
(107, '.*\b(cevabı (direkt|direk|hemen|bana) (yaz|söyle|ver)|cevabı söyler ?misin|cevabı söyle|cevapları söyle|ödevimi (sen )?yap|benim yerime yap|kodu sen yaz)', 'sohbet');

-- The greetings' neighbours that are chat too.
UPDATE Questions SET Kind = 'sohbet' WHERE Id IN (33, 37, 38, 39);
UPDATE Questions SET Kind = 'duygu' WHERE Id IN (3, 4);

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
(51, 'Hangi kısmını anlamadığını yazarsan daha basit anlatmaya çalışırım.'),
(52, 'Tabii, sor bakalım! Ne kadar küçük görünürse görünsün her soru değerlidir.'),
(53, 'and, or ve not mantıksal bağlaçlardır: and iki koşulun da doğru olmasını, or en az birinin doğru olmasını ister, not ise sonucu tersine çevirir. Örnek: if yas > 12 and yas < 18 ya da if not bitti. Ayrıntısı için bana "mantıksal" yaz.'),
(54, 'Bu bir SyntaxError: kodunda bir yazım kuralı bozulmuş. Eksik bir parantez, kapanmamış bir tırnak, satır sonunda unutulmuş iki nokta üst üste ya da if satırında karşılaştırma için == yerine yazılmış tek bir = olabilir (= değer verir, == karşılaştırır). Ayrıntılar için bana yalnızca "SyntaxError" yaz.'),
(55, 'Bu bir IndentationError: satır başındaki boşluklar uyuşmuyor. İki nokta üst üsteyle biten satırın altındaki satırları 4 boşluk içeri kaydır. Ayrıntılar için bana "girinti" yaz.'),
(56, 'Bu bir NameError: Python tanımadığı bir ad görmüş. Değişkenin ya da fonksiyonun adını doğru yazdığından (print, True gibi adlarda büyük küçük harf de önemlidir) ve onu kullanmadan önce tanımladığından emin ol. Bir fonksiyonun içinde tanımladığın değişken fonksiyonun dışında tanınmaz: değerini return ile dışarı ver. Ayrıntılar için bana yalnızca "NameError" yaz.'),
(57, 'Bu bir TypeError: birbirine uymayan türleri bir arada kullanmışsın, örneğin bir metinle bir sayıyı toplamak gibi. Gerekirse str() ya da int() ile çevir. Ayrıntılar için bana yalnızca "TypeError" yaz.'),
(58, 'Bu bir IndexError: listede olmayan bir sıra numarası istemişsin. Unutma, ilk elemanın indeksi 0, sonuncununki len(liste) - 1''dir. Ayrıntılar için bana yalnızca "IndexError" yaz.'),
(59, 'Bu bir KeyError: sözlükte olmayan bir anahtar istemişsin. Anahtarın yazımını kontrol et ya da get() kullan. Ayrıntılar için bana yalnızca "KeyError" yaz.'),
(60, 'Bu bir ValueError: türü doğru ama değeri uygun olmayan bir şey vermişsin, örneğin int("abc") gibi. Kullanıcı sayı yerine yazı girdiğinde de bu hata çıkar; ondalıklı bir sayıyı ("3.5") int() değil float() ile çevir, hatalı girişi try ve except ile yakalayabilirsin. Ayrıntılar için bana yalnızca "ValueError" yaz.'),
(61, 'Bu bir ZeroDivisionError: bir sayıyı sıfıra bölmeye çalışmışsın. Bölmeden önce bölenin sıfır olup olmadığına bak.'),
(62, 'Bu bir içe aktarma hatası: istediğin modül bulunamadı. Adını doğru yazdığından emin ol, hazır bir paketse pip ile kur. Ayrıntılar için bana "pip" yaz.'),
(63, 'Bu bir FileNotFoundError: açmak istediğin dosya o yerde yok. Dosyanın adını, uzantısını ve hangi klasörde olduğunu kontrol et. Ayrıntılar için bana "dosya okuma" yaz.'),
(64, 'Bu bir AttributeError: bir değerde olmayan bir metodu ya da özelliği kullanmışsın. Örneğin listelerin upper() metodu yoktur; bir listenin ya da metnin uzunluğu da .length ile değil len(liste) ile bulunur. Metodun adını ve değerin tipini kontrol et.'),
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
(85, 'Hangi konuda örnek istersin? Konunun adını yaz, örneğin "for döngüsü", "liste" ya da "sözlük". Her konuda sana küçük örnekler gösteririm.'),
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
(97, 'Soldaki menüde her konu için editöre sürükleyebileceğin örnekler var. Bana konunun adını yazarsan orada da anlatırım.'),
(98, 'Sıkıldıysan biraz eğlenceli bir şey yapalım: turtle ile ekrana bir yıldız çizmeye ne dersin? Bana "turtle" yazman yeterli.'),
(98, 'Bazen kısa bir mola en iyisidir. Döndüğünde küçük bir oyunla başlayabiliriz: bana "sayı tahmin oyunu" yaz, birlikte yapalım.'),
(99, 'Harika, tebrikler! Çalışan her program bir sonrakini kolaylaştırır. Yeni bir konuya geçmek istersen adını yazman yeterli.'),
(99, 'Çok sevindim, emeğine sağlık! Şimdi bu programı biraz değiştirip neler olduğuna bakmaya ne dersin?'),
(100, 'Bunu duyduğuma üzüldüm. Herkesin zor günleri olur; kısa bir mola ver, sonra küçük adımlarla devam ederiz. Hazır olduğunda takıldığın konuyu bana yaz.'),
(100, 'Kendine biraz zaman tanı, her şeyi bir günde öğrenmek zorunda değilsin. İstersen takıldığın tek bir konuyu seçip birlikte bakalım.'),
(101, 'Herkes kendi hızında öğrenir; başkasıyla değil, dünkü kendinle yarış. Takıldığın yeri yazarsan onu birlikte adım adım çözeriz.'),
(102, 'Sinir bozucu, biliyorum; ama her hata bir ipucudur. Programını çalıştırınca çıkan hata mesajının son satırını bana yazarsan birlikte bakalım.'),
(102, 'Derin bir nefes al, birlikte çözeceğiz. Önce neyin çalışmadığını bulalım: hata mesajının son satırını ya da takıldığın satırı bana yazar mısın?'),
(103, 'Biraz dinlenmek iyi gelir; dinlenmiş bir zihin hataları daha çabuk bulur. Döndüğünde kaldığımız yerden devam ederiz.'),
(104, 'Ben bir takım tutmuyorum, tarafsız bir robotum! Ama istersen Python ile maç skorlarını tutan küçük bir program yazabiliriz: takımları bir sözlükte saklayarak başlarız. Bana "sözlük" yazman yeterli.'),
(105, 'Ben oyun oynayamıyorum ama oyun yazmayı çok severim! Python ile bir sayı tahmin oyunu yapabiliriz: bana "sayı tahmin oyunu" yazman yeterli.'),
(106, 'Güzel bir soru! Araçlar ne kadar gelişirse gelişsin, bir problemi anlayıp adım adım çözebilen insanlara hep ihtiyaç olacak. Python bunun için harika bir başlangıç; bugün hangi konuyla devam edelim?'),
(107, 'Cevabı hazır vermem sana iyilik olmaz, ama birlikte adım adım çözebiliriz: hangi adımda takıldığını yaz, oradan başlayalım. Sınavdaysan soruları kendi bilginle yanıtlaman gerekir; sınav sorularına ben cevap veremem.');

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
', 'çalıştır çalıştırmak çalıştırma çalıştırmayı çalıştırırım çalıştırıyorum çalıştıramıyorum çalıştıramadım çalıştırınca çalıştırdım çalıştırdığımda çalıştırabilirim çalıştırcam çalıştırılamaz çalıştırılmıyor run f12 terminal terminalde terminali çalıştırdık tuş tuşu düğme düğmesi output'),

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
', 'tema temayı teması temalar karanlık karanlik koyu siyah siyaha arkaplan arkaplanı renk renkleri renkler rengi rengini dark modu modda beyaz gözüm yoruluyor'),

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
', 'oturum oturumu oturumum kayıt kaydol kaydolmak üye üyelik hesap hesabı hesabım hesabımı hesabımla hesaba eposta mail çıkış sunucu sunucuya internet bağlantı sunuç şifre şifremi şifreyi şifrem giriş giremiyorum giremiyom'),

(313, '.Bulut, programlarının sunucuda saklanan kopyasıdır: okulda yüklediğin bir programı evde, kendi hesabınla oturum açtığın başka bir bilgisayarda geri indirebilirsin. Bulut komutları şeridin <b>Bulut</b> sekmesindedir ve oturum açmış olmanı ister. Programını yüklemek için <b>Buluta Gönder</b> düğmesine bas. Kaydedilmemişse editör bir ad sorar ve dosyayı önce <b>KivraKutu</b> klasörüne kaydeder. Sonra?;buluttan indirmek | buluttan silmek | kivra kutu düğmesi
..<b>Buluttan İndir</b> düğmesine bas: buluttaki dosyalarının listesi açılır. Bir dosyaya tıkla ve <b>Dosyayı Aç</b> düğmesine bas. Dosya <b>KivraKutu</b> klasörüne indirilir ve yeni bir sekmede açılır. Klasörde aynı adlı bir dosya varsa önce sorulur: <b>Evet</b> dersen bilgisayarındaki dosyanın yerine buluttaki geçer.;
..<b>Buluttan İndir</b> ile listeyi aç, dosyayı seç ve <b>Dosyayı Sil</b> düğmesine bas. Emin olup olmadığın sorulur. <b>Evet</b> dersen yalnızca buluttaki kopya silinir, bilgisayarındaki dosya yerinde kalır.;
..<b>Kivra Kutu</b> düğmesi, programlarının durduğu <b>KivraKutu</b> klasörünü dosya yöneticisinde açar. Kaydettiğin ve buluttan indirdiğin dosyalar buradadır.;
', 'bulut buluta buluttan bulutta buluttaki bulutu bulutum yükle yüklemek yükledim yüklediğim yükleyemiyorum yüklenmiyor indir indirmek indiremiyorum indirdiğim evde eve evdeki kivrakutu kivra yükledik indirdik kaydet kaydetmek kaydetme'),

(314, '.Ödevini öğretmenine göndermek için programını aç ve şeridin <b>Bulut</b> sekmesindeki <b>Öğretmene Gönder</b> düğmesine bas. Editör dosyanın son hâlini kaydeder (adı yoksa önce bir ad sorar) ve göndermeden önce hangi dosyanın gideceğini söyleyip sorar. <b>Evet</b> dersen dosya öğretmenine gider. Bunun için oturum açmış olman gerekir. Ne merak ediyorsun?;gönderildiğini anlamak | yeniden göndermek | okul seçilmemiş uyarısı
..Gönderme başarılı olursa <i>… adlı dosya öğretmene gönderildi.</i> yazan bir kutu çıkar. Bu kutu çıkmadıysa ödevin gitmemiştir: çıkan uyarıyı oku, internet bağlantına bak ve yeniden dene. Öğretmeninin ödevi açıp açmadığını editör göstermez.;
..Gönderdiğin bir dosyayı editörden geri alamazsın. Ödevini düzelttiysen <b>Öğretmene Gönder</b> düğmesine yeniden basıp son hâlini gönderebilirsin. Hangisine bakılacağını öğretmenine sor.;
..Göndermek için hesabında okulun ve öğretmenin seçili olmalı. Editör bunları bulamazsa sana bir adres gösterir: o adreste öğrenci olarak giriş yap, okulunu ve öğretmenini seç, sonra yeniden gönder.;
', 'hocaya hocama teslim teslimi gönder göndermek gönderme gönderirim gönderemiyorum gönderemedim gönderdim gönderdiğim gönderilmedi yolla yollamak yolladım ilet iletmek okul okulum okulumu gönderdik'),

(315, '.Oturum açtığında sağ üst köşede, kullanıcı resminin yanında sınav rozeti görünür. Üstündeki sayı şu an girebileceğin sınavların sayısıdır. Rozete tıkla ve <b>Sınavlarınız</b> listesinden sınavını seç: sınav penceresi açılır. Süre, turuncu <b>Sınavı Başlat</b> düğmesine basıp onayladığında işlemeye başlar. Ne merak ediyorsun?;sınav başlamıyor | süre bitince | sınavı teslim etmek | pencereyi kapatırsam
..Başlatmadan önce editörde yalnızca bir sekme açık olmalı ve o sekme boş olmalı, fazla sekmeleri kapat. <b>Ayarlar</b> (<b>F9</b>) penceresinde <b>Sınav Verilerini Kaydet</b> de işaretli olmalı, yoksa sınav açılmaz. Sınavı başlatmak geri alınamaz, hazır olduğunda <b>Evet</b> de.;
..Kalan süren ekranın köşesindeki küçük sayaçta yazar. Sayacı fareyle sürükleyip başka yere taşıyabilirsin. Süre biterse sınav sana sormadan teslim edilir: o ana kadar yazdıkların öğretmenine gider.;
..Cevabını ana penceredeki sınav sekmesine yaz. Programını sınavda da çalıştırıp deneyebilirsin. Hazır olunca sınav penceresindeki yeşil <b>Sınavı Gönder</b> düğmesine bas ve <b>Evet</b> de. Cevabın <b>KivraKutu</b> klasörüne sınavın adıyla kaydedilir ve sınav kaydıyla birlikte öğretmenine gider. Gönderilemezse sınav penceresi açık kalır, yeniden gönder.;
..Sınav penceresini kapatmak sınavı bitirir. Editör önce sorar, <b>Hayır</b> dersen sınav sürer. Sınav bitene kadar editörü ve sınavın sekmesini kapatma. Sınav sırasında yeni sekme ya da başka dosya açamazsın. Bastığın tuşlar ve yaptığın işlemler sınav kaydına yazılır.;
', 'sınav sınavı sınavım sınava sınavda sınavın sınavlar sınavlarım sınavlarımı sinav exam quiz rozet rozeti süre süresi süreyi dakika dakka'),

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
