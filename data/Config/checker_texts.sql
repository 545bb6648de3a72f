-- The program's own Turkish for the type checker's messages: the ones that
-- its Turkish catalogue leaves in English (or lacks), and the ones beginners
-- meet most (text with a number, an undefined name, a misspelt attribute or
-- method, a wrong number of arguments, bad indentation, a missing module)
-- whose catalogue Turkish a beginner cannot read. A message line whose text,
-- without its leading blanks, is exactly `checker` (a {name} marker stands for
-- any text) is shown as `turkish` with the same markers filled in; an empty
-- `turkish` leaves the line out (an addendum that only repeats its message).
-- A type marker (named type, types or ...Type) that stands bare in `turkish`
-- is shown as the kind of the type (metin, tam sayı, liste, "Kedi" ...); in
-- quotes it is shown as the checker writes it. `entry` names the catalogue
-- entry the row stands for; addenda are the indented lines under a message.
-- A {advice} in `turkish` is filled from the table operatorAdvice below, by
-- the two types of an operation that cannot be done.
CREATE TABLE checkerText(
    entry TEXT NOT NULL UNIQUE,
    checker TEXT NOT NULL,
    turkish TEXT NOT NULL
);
BEGIN;
INSERT INTO checkerText VALUES ('Diagnostic.typeNotSupportBinaryOperator', 'İşleç "{operator}", "{leftType}" ve "{rightType}" türleri için desteklenmiyor', '"{operator}" işlemi {leftType} ile {rightType} arasında yapılamaz. {advice}');
INSERT INTO checkerText VALUES ('Diagnostic.typeNotSupportBinaryOperatorBidirectional', '"{operator}" işleci, beklenen tür "{expectedType}" olduğunda "{leftType}" ve "{rightType}" türleri için desteklenmez', '"{operator}" işlemi {leftType} ile {rightType} arasında yapılamaz. {advice}');
INSERT INTO checkerText VALUES ('Diagnostic.typeNotSupportUnaryOperator', '"{operator}" işleci "{type}" türü için desteklenmiyor', '"{operator}" işlemi {type} ile yapılamaz.');
INSERT INTO checkerText VALUES ('Diagnostic.typeNotSupportUnaryOperatorBidirectional', '"{operator}" işleci, beklenen tür "{expectedType}" olduğunda "{type}" türü için desteklenmiyor', '"{operator}" işlemi {type} ile yapılamaz.');
INSERT INTO checkerText VALUES ('Diagnostic.noneOperator', '"{operator}" işleci "None" için desteklenmiyor', '"{operator}" işlemi None (boş değer) ile yapılamaz: değişkenin burada bir değeri olmayabilir.');
INSERT INTO checkerText VALUES ('Diagnostic.symbolIsUndefined', '"{name}" tanımlanmadı', '"{name}" diye bir ad tanımlı değil: yazımını kontrol et ya da kullanmadan önce ona bir değer ver (bir metinse tırnak içine al).');
INSERT INTO checkerText VALUES ('Diagnostic.symbolIsUnbound', '"{name}" bağlı değil', '"{name}" değişkenine burada henüz bir değer verilmemiş.');
INSERT INTO checkerText VALUES ('Diagnostic.symbolIsPossiblyUnbound', '"{name}" büyük olasılıkla bağlı değil', '"{name}" değişkenine bu noktada bir değer verilmemiş olabilir.');
INSERT INTO checkerText VALUES ('Diagnostic.memberAccess', 'Sınıf "{type}" için "{name}" özniteliğine erişilemiyor', '{type} için "{name}" diye bir özellik ya da metot yok: yazımını kontrol et.');
INSERT INTO checkerText VALUES ('Diagnostic.memberSet', 'Sınıf "{type}" için "{name}" özniteliği atanamıyor', '{type} için "{name}" diye bir özellik yok, ona değer verilemez.');
INSERT INTO checkerText VALUES ('DiagnosticAddendum.memberUnknown', '"{name}" özniteliği bilinmiyor', '');
INSERT INTO checkerText VALUES ('Diagnostic.moduleUnknownMember', '"{memberName}", "{moduleName}" modülünün bilinen bir özniteliği değil', '"{moduleName}" modülünde "{memberName}" diye bir şey yok: yazımını kontrol et.');
INSERT INTO checkerText VALUES ('Diagnostic.importSymbolUnknown', '"{name}" alma simgesi bilinmiyor', 'İçeri aktarmak istediğin "{name}" bu modülde yok: yazımını kontrol et.');
INSERT INTO checkerText VALUES ('Diagnostic.importResolveFailure', '"{importName}" adlı içeri aktarma çözümlenemedi', '"{importName}" adında bir modül bulunamadı: adını doğru yazıp yazmadığını kontrol et; doğru yazdıysan bu modül bilgisayarında kurulu değil.');
INSERT INTO checkerText VALUES ('Diagnostic.argPositionalExpectedCount', '{expected} konumsal bağımsız değişken bekleniyordu', 'Parantez içine fazla değer yazdın: burada en çok {expected} değer verilebilir.');
INSERT INTO checkerText VALUES ('Diagnostic.argPositionalExpectedOne', '1 konumsal bağımsız değişken bekleniyordu', 'Parantez içine fazla değer yazdın: burada yalnızca 1 değer verilebilir.');
INSERT INTO checkerText VALUES ('Diagnostic.argMissingForParam', '{name} parametresi için bağımsız değişken eksik', '{name} parametresine değer verilmedi: çağırırken parantez içine onun değerini de yaz.');
INSERT INTO checkerText VALUES ('Diagnostic.argMissingForParams', '{names} parametrelerinin bağımsız değişkenleri eksik', '{names} parametrelerine değer verilmedi: çağırırken parantez içine onların değerlerini de yaz.');
INSERT INTO checkerText VALUES ('Diagnostic.paramNameMissing', '"{name}" adlı parametre yok', 'Burada "{name}" adında bir parametre yok: adını kontrol et.');
INSERT INTO checkerText VALUES ('Diagnostic.noOverload', '"{name}" için aşırı yüklemelerin hiçbiri sağlanan bağımsız değişkenlerle eşleşmiyor', '"{name}" bu değerlerle çağrılamaz: parantez içindeki değerlerin sayısını ve türünü kontrol et.');
INSERT INTO checkerText VALUES ('DiagnosticAddendum.argumentTypes', 'Bağımsız değişken türleri: ({types})', 'Verilen değerlerin türleri: {types}');
INSERT INTO checkerText VALUES ('Diagnostic.argAssignmentParamFunction', '"{argType}" türünde bağımsız değişken, "{functionName}" işlevi içinde "{paramName}" türündeki "{paramType}" parametresine atanamaz', '"{functionName}" fonksiyonunun "{paramName}" parametresine {argType} verilemez; orada {paramType} bekleniyor.');
INSERT INTO checkerText VALUES ('Diagnostic.argAssignmentParam', '"{argType}" türünde bağımsız değişken, "{paramName}" türündeki "{paramType}" parametresine atanamaz', '"{paramName}" parametresine {argType} verilemez; orada {paramType} bekleniyor.');
INSERT INTO checkerText VALUES ('Diagnostic.argAssignment', '"{argType}" türünde bağımsız değişken, "{paramType}" türündeki parametreye atanamaz', 'Bu parametreye {argType} verilemez; orada {paramType} bekleniyor.');
INSERT INTO checkerText VALUES ('Diagnostic.typeAssignmentMismatch', '"{sourceType}" türü "{destType}" bildirilen türüne atanamaz', 'Bu değişken {destType} olarak bildirildi; ona {sourceType} verilemez.');
INSERT INTO checkerText VALUES ('DiagnosticAddendum.typeAssignmentMismatch', '"{sourceType}" türü "{destType}" türüne atanamaz', '{sourceType}, {destType} yerine kullanılamaz.');
INSERT INTO checkerText VALUES ('DiagnosticAddendum.typeIncompatible', '"{sourceType}" "{destType}" öğesine atanamaz', '{sourceType}, {destType} yerine kullanılamaz.');
INSERT INTO checkerText VALUES ('DiagnosticAddendum.protocolIncompatible', '"{sourceType}", "{destType}" protokol ayarlarıyla uyumsuz', '{sourceType}, {destType} yerine kullanılamaz.');
INSERT INTO checkerText VALUES ('DiagnosticAddendum.protocolMemberMissing', '"{name}" yok', '');
INSERT INTO checkerText VALUES ('Diagnostic.objectNotCallable', '"{type}" türündeki nesne çağrılamaz', '{type} bir fonksiyon değil: arkasına parantez yazarak çağrılamaz.');
INSERT INTO checkerText VALUES ('Diagnostic.typeNotIterable', '"{type}" yeniden kullanılamaz', '{type} üzerinde döngüyle dolaşılamaz (bir sayıya kadar saymak için range() kullanılır).');
INSERT INTO checkerText VALUES ('Diagnostic.methodNotDefined', '"{name}" metodu tanımlanmadı', 'Döngüyle yalnızca birden çok eleman tutan bir değerin (liste, metin, demet, sözlük, küme ya da range(...)) üzerinde dolaşılabilir.');
INSERT INTO checkerText VALUES ('Diagnostic.methodNotDefinedOnType', '"{name}" metodu "{type}" türü üzerinde tanımlanmadı', '{type} için "{name}" metodu tanımlı değil ("__getitem__" köşeli parantezle eleman almak, "__setitem__" köşeli parantezle eleman değiştirmek demektir).');
INSERT INTO checkerText VALUES ('Diagnostic.typeNotSubscriptable', '"{type}" türündeki nesne alt simgeleştirilebilir değil', '{type} içinden köşeli parantezle ([ ]) eleman alınamaz.');
INSERT INTO checkerText VALUES ('Diagnostic.tupleIndexOutOfRange', '{index} dizini {type} türü için aralık dışında', '{type} içinde {index} numaralı sırada eleman yok.');
INSERT INTO checkerText VALUES ('Diagnostic.unexpectedIndent', 'Beklenmeyen girinti', 'Bu satırın başında fazladan boşluk var: satırı, ait olduğu bloktaki öteki satırlarla aynı hizadan başlat.');
INSERT INTO checkerText VALUES ('Diagnostic.unexpectedUnindent', 'Girintiyi kaldırma beklenmiyordu', 'Bu satır geri çekilmiş, ama dönülecek bir blok yok: satırı öteki satırlarla aynı hizadan başlat.');
INSERT INTO checkerText VALUES ('Diagnostic.inconsistentIndent', 'Girintisiz miktar önceki girintiyle eşleşmiyor', 'Bu satırın girintisi üstteki satırların hiçbirine uymuyor: aynı bloktaki satırları aynı sayıda boşlukla başlat.');
INSERT INTO checkerText VALUES ('Diagnostic.inconsistentTabs', 'Girinti içinde sekmelerin ve boşlukların kullanımı tutarsız', 'Girintide sekme (Tab) ile boşluk karışık kullanılmış: girintileri yalnızca boşlukla yap.');
INSERT INTO checkerText VALUES ('Diagnostic.expectedIndentedBlock', 'Girintili blok bekleniyordu', '":" ile biten satırın altındaki satır içeriden başlamalı (başına 4 boşluk koy).');
INSERT INTO checkerText VALUES ('Diagnostic.stringUnterminated', 'Sabit değerli dize sonlandırılmamış', 'Tırnak kapatılmamış: metni başladığın tırnak işaretiyle bitir.');
INSERT INTO checkerText VALUES ('Diagnostic.expectedCloseParen', '"(" kapatılmadı', 'Açılan "(" parantezi kapatılmamış: karşılığı olan ")" eksik.');
INSERT INTO checkerText VALUES ('Diagnostic.expectedCloseBracket', '"[" kapatılmadı', 'Açılan "[" köşeli parantezi kapatılmamış: karşılığı olan "]" eksik.');
INSERT INTO checkerText VALUES ('Diagnostic.expectedCloseBrace', '"{" kapatılmadı', 'Açılan "{" süslü parantezi kapatılmamış: karşılığı olan "}" eksik.');
INSERT INTO checkerText VALUES ('Diagnostic.expectedNewlineOrSemicolon', 'Deyimler yeni satırlarla veya noktalı virgüllerle ayrılarak belirtilmelidir', 'Bir komut bitmeden başka bir şey başlıyor: arada bir işaret (parantez, virgül, işleç, ":") eksik olabilir ya da iki komut aynı satıra yazılmış.');
INSERT INTO checkerText VALUES ('Diagnostic.assignmentInProtocol', 'Instance or class variables within a Protocol class must be explicitly declared within the class body', 'Protocol sınıfındaki nesne ve sınıf değişkenleri sınıfın gövdesinde açıkça bildirilmelidir');
INSERT INTO checkerText VALUES ('Diagnostic.asyncNotInAsyncFunction', 'Use of "async" not allowed outside of async function', '"async" yalnızca async bir fonksiyonun içinde kullanılabilir');
INSERT INTO checkerText VALUES ('Diagnostic.awaitNotInAsync', '"await" allowed only within async function', '"await" yalnızca async bir fonksiyonun içinde kullanılabilir');
INSERT INTO checkerText VALUES ('Diagnostic.comprehensionInSet', 'Comprehension cannot be used with other set entries', 'Küme üreteci kümenin başka elemanlarıyla birlikte yazılamaz');
INSERT INTO checkerText VALUES ('Diagnostic.concatenateTypeArgsMissing', '"Concatenate" requires at least two type arguments', '"Concatenate" en az iki tür bağımsız değişkeni ister');
INSERT INTO checkerText VALUES ('Diagnostic.dataClassTransformFieldSpecifier', 'Expected tuple of classes or functions but received type "{type}"', 'Sınıflardan ya da fonksiyonlardan oluşan bir demet bekleniyordu, ama "{type}" türü verildi');
INSERT INTO checkerText VALUES ('Diagnostic.duplicateEnumMember', 'Enum member "{name}" is already declared', '"{name}" Enum üyesi zaten tanımlı');
INSERT INTO checkerText VALUES ('Diagnostic.duplicateGenericAndProtocolBase', 'Only one Generic[...] or Protocol[...] base class allowed', 'Yalnızca bir tane Generic[...] ya da Protocol[...] temel sınıfı olabilir');
INSERT INTO checkerText VALUES ('Diagnostic.duplicateUnpack', 'Only one unpack operation allowed in list', 'Listede yalnızca bir açma (*) işlemi olabilir');
INSERT INTO checkerText VALUES ('Diagnostic.enumClassOverride', 'Enum class "{name}" is final and cannot be subclassed', '"{name}" Enum sınıfı son sınıftır, ondan yeni bir sınıf türetilemez');
INSERT INTO checkerText VALUES ('Diagnostic.enumMemberTypeAnnotation', 'Type annotations are not allowed for enum members', 'Enum üyelerine tür açıklaması yazılamaz');
INSERT INTO checkerText VALUES ('Diagnostic.expectedYieldExpr', 'Expected expression in yield statement', 'yield deyiminde bir ifade bekleniyordu');
INSERT INTO checkerText VALUES ('Diagnostic.finalClassIsAbstract', 'Class "{type}" is marked final and must implement all abstract symbols', '"{type}" sınıfı son sınıf olarak işaretli, bu yüzden bütün soyut öğeleri kendisi tanımlamalıdır');
INSERT INTO checkerText VALUES ('Diagnostic.finalReassigned', '"{name}" is declared as Final and cannot be reassigned', '"{name}" Final olarak bildirildi, ona yeniden değer verilemez');
INSERT INTO checkerText VALUES ('Diagnostic.generatorAsyncReturnType', 'Return type of async generator function must be compatible with "AsyncGenerator[{yieldType}, Any]"', 'async üreteç fonksiyonunun dönüş türü "AsyncGenerator[{yieldType}, Any]" ile uyumlu olmalıdır');
INSERT INTO checkerText VALUES ('Diagnostic.globalReassignment', '"{name}" is assigned before global declaration', '"{name}" değişkenine global bildiriminden önce değer verilmiş: global satırını fonksiyonun başına yaz');
INSERT INTO checkerText VALUES ('Diagnostic.globalRedefinition', '"{name}" was already declared global', '"{name}" zaten global olarak bildirildi');
INSERT INTO checkerText VALUES ('Diagnostic.invalidStubStatement', 'Statement is meaningless within a type stub file', 'Bu deyimin bir tür saplama dosyasında anlamı yok');
INSERT INTO checkerText VALUES ('Diagnostic.isInstanceInvalidType', 'Second argument to "isinstance" must be a class or tuple of classes', '"isinstance" fonksiyonunun ikinci bağımsız değişkeni bir sınıf ya da sınıflardan oluşan bir demet olmalıdır');
INSERT INTO checkerText VALUES ('Diagnostic.isSubclassInvalidType', 'Second argument to "issubclass" must be a class or tuple of classes', '"issubclass" fonksiyonunun ikinci bağımsız değişkeni bir sınıf ya da sınıflardan oluşan bir demet olmalıdır');
INSERT INTO checkerText VALUES ('Diagnostic.keyValueInSet', 'Key/value pairs are not allowed within a set', 'Kümenin içine anahtar: değer çiftleri yazılamaz; sözlük mü yazmak istedin?');
INSERT INTO checkerText VALUES ('Diagnostic.listInAnnotation', 'List expression not allowed in type expression', 'Tür ifadesinde liste yazılamaz');
INSERT INTO checkerText VALUES ('Diagnostic.literalNotCallable', 'Literal type cannot be instantiated', 'Literal türünden nesne oluşturulamaz');
INSERT INTO checkerText VALUES ('Diagnostic.literalUnsupportedType', 'Type arguments for "Literal" must be None, a literal value (int, bool, str, or bytes), or an enum value', '"Literal" türünün bağımsız değişkenleri None, sabit bir değer (int, bool, str ya da bytes) ya da bir enum değeri olmalıdır');
INSERT INTO checkerText VALUES ('Diagnostic.matchIncompatible', 'Match statements require Python 3.10 or newer', 'match deyimi Python 3.10 ya da daha yeni bir sürüm ister');
INSERT INTO checkerText VALUES ('Diagnostic.matchIsNotExhaustive', 'Cases within match statement do not exhaustively handle all values', 'match deyimindeki case satırları olabilecek bütün değerleri karşılamıyor');
INSERT INTO checkerText VALUES ('Diagnostic.namedTupleEmptyName', 'Names within a named tuple cannot be empty', 'Adlandırılmış demetteki adlar boş olamaz');
INSERT INTO checkerText VALUES ('Diagnostic.namedTupleFirstArg', 'Expected named tuple class name as first argument', 'İlk bağımsız değişken olarak adlandırılmış demetin sınıf adı bekleniyordu');
INSERT INTO checkerText VALUES ('Diagnostic.namedTupleNameType', 'Expected two-entry tuple specifying entry name and type', 'Alanın adını ve türünü veren iki elemanlı bir demet bekleniyordu');
INSERT INTO checkerText VALUES ('Diagnostic.namedTupleNameUnique', 'Names within a named tuple must be unique', 'Adlandırılmış demetteki adların her biri farklı olmalıdır');
INSERT INTO checkerText VALUES ('Diagnostic.namedTupleSecondArg', 'Expected named tuple entry list as second argument', 'İkinci bağımsız değişken olarak adlandırılmış demetin alan listesi bekleniyordu');
INSERT INTO checkerText VALUES ('Diagnostic.noReturnContainsReturn', 'Function with declared return type "NoReturn" cannot include a return statement', 'Dönüş türü "NoReturn" olarak bildirilen bir fonksiyonda return deyimi olamaz');
INSERT INTO checkerText VALUES ('Diagnostic.nonLocalInModule', 'Nonlocal declaration not allowed at module level', 'nonlocal bildirimi yalnızca iç içe fonksiyonlarda yazılabilir, programın ana kısmında yazılamaz');
INSERT INTO checkerText VALUES ('Diagnostic.nonLocalNoBinding', 'No binding for nonlocal "{name}" found', 'nonlocal olarak bildirilen "{name}" dıştaki fonksiyonlarda bulunamadı');
INSERT INTO checkerText VALUES ('Diagnostic.nonLocalReassignment', '"{name}" is assigned before nonlocal declaration', '"{name}" değişkenine nonlocal bildiriminden önce değer verilmiş');
INSERT INTO checkerText VALUES ('Diagnostic.nonLocalRedefinition', '"{name}" was already declared nonlocal', '"{name}" zaten nonlocal olarak bildirildi');
INSERT INTO checkerText VALUES ('Diagnostic.noneNotUsableWith', 'Object of type "None" cannot be used with "with"', '"None" türündeki bir nesne "with" ile kullanılamaz');
INSERT INTO checkerText VALUES ('Diagnostic.optionalExtraArgs', 'Expected one type argument after "Optional"', '"Optional" sözcüğünden sonra tek bir tür bekleniyordu');
INSERT INTO checkerText VALUES ('Diagnostic.overloadWithoutImplementation', '"{name}" is marked as overload, but no implementation is provided', '"{name}" overload olarak işaretli, ama asıl tanımı yazılmamış');
INSERT INTO checkerText VALUES ('Diagnostic.overriddenMethodNotFound', 'Method "{name}" is marked as override, but no base method of same name is present', '"{name}" metodu override olarak işaretli, ama temel sınıfta bu adda bir metot yok');
INSERT INTO checkerText VALUES ('Diagnostic.overrideDecoratorMissing', 'Method "{name}" is not marked as override but is overriding a method in class "{className}"', '"{name}" metodu override olarak işaretli değil, ama "{className}" sınıfındaki bir metodu geçersiz kılıyor');
INSERT INTO checkerText VALUES ('Diagnostic.paramSpecDefaultNotTuple', 'Expected ellipsis, a tuple expression, or ParamSpec for default value of ParamSpec', 'ParamSpec''in varsayılan değeri için üç nokta, bir demet ya da ParamSpec bekleniyordu');
INSERT INTO checkerText VALUES ('Diagnostic.parenthesizedContextManagerIllegal', 'Parentheses within "with" statement requires Python 3.9 or newer', '"with" deyiminde parantez kullanmak Python 3.9 ya da daha yeni bir sürüm ister');
INSERT INTO checkerText VALUES ('Diagnostic.propertyOverridden', '"{name}" incorrectly overrides property of same name in class "{className}"', '"{name}", "{className}" sınıfındaki aynı adlı özelliği yanlış biçimde geçersiz kılıyor');
INSERT INTO checkerText VALUES ('Diagnostic.propertyStaticMethod', 'Static methods not allowed for property getter, setter or deleter', 'Özelliğin okuma, yazma ya da silme metodu statik metot olamaz');
INSERT INTO checkerText VALUES ('Diagnostic.protocolBaseClassWithTypeArgs', 'Type arguments are not allowed with Protocol class when using type parameter syntax', 'Tür parametresi söz dizimi kullanılırken Protocol sınıfına tür bağımsız değişkeni verilemez');
INSERT INTO checkerText VALUES ('Diagnostic.pyrightCommentMissingDirective', 'Pyright comment must be followed by a directive (basic or strict) or a diagnostic rule', 'pyright yorumundan sonra bir yönerge (basic ya da strict) veya bir denetim kuralı gelmelidir');
INSERT INTO checkerText VALUES ('Diagnostic.pyrightCommentNotOnOwnLine', 'Pyright comments used to control file-level settings must appear on their own line', 'Dosyanın ayarlarını değiştiren pyright yorumları kendi satırlarında durmalıdır');
INSERT INTO checkerText VALUES ('Diagnostic.returnInAsyncGenerator', 'Return statement with value is not allowed in async generator', 'async üreteçte değer döndüren return deyimi yazılamaz');
INSERT INTO checkerText VALUES ('Diagnostic.revealLocalsNone', 'No locals in this scope', 'Bu kapsamda yerel değişken yok');
INSERT INTO checkerText VALUES ('Diagnostic.setterGetterTypeMismatch', 'Property setter value type is not assignable to the getter return type', 'Özelliğin yazma metodunun aldığı değer türü okuma metodunun dönüş türüne uymuyor');
INSERT INTO checkerText VALUES ('Diagnostic.stubFileMissing', 'Stub file not found for "{importName}"', '"{importName}" için tür saplama dosyası bulunamadı');
INSERT INTO checkerText VALUES ('Diagnostic.stubUsesGetAttr', 'Type stub file is incomplete; "__getattr__" obscures type errors for module', 'Tür saplama dosyası eksik; "__getattr__" modülün tür hatalarını gizliyor');
INSERT INTO checkerText VALUES ('Diagnostic.sublistParamsIncompatible', 'Sublist parameters are not supported in Python 3.x', 'Parantez içinde parametre listesi Python 3 sürümlerinde yazılamaz');
INSERT INTO checkerText VALUES ('Diagnostic.tupleAssignmentMismatch', 'Expression with type "{type}" cannot be assigned to target tuple', 'Sağdaki "{type}" türündeki değer soldaki değişkenlere dağıtılamıyor');
INSERT INTO checkerText VALUES ('Diagnostic.tupleInAnnotation', 'Tuple expression not allowed in type expression', 'Tür ifadesinde demet yazılamaz');
INSERT INTO checkerText VALUES ('Diagnostic.typeAliasStatementBadScope', 'A type statement can be used only within a module or class scope', 'type deyimi yalnızca programın ana kısmında ya da bir sınıfın içinde yazılabilir');
INSERT INTO checkerText VALUES ('Diagnostic.typeAliasTypeParamInvalid', 'Type parameter list must be a tuple containing only TypeVar, TypeVarTuple, or ParamSpec', 'Tür parametresi listesi yalnızca TypeVar, TypeVarTuple ya da ParamSpec içeren bir demet olmalıdır');
INSERT INTO checkerText VALUES ('Diagnostic.typeAnnotationWithCallable', 'Type argument for "type" must be a class; callables are not supported', '"type" için verilen tür bir sınıf olmalıdır; çağrılabilir nesneler olamaz');
INSERT INTO checkerText VALUES ('Diagnostic.typeCommentDeprecated', 'Use of type comments is deprecated; use type annotation instead', 'Tür yorumları artık kullanılmıyor; yerine tür açıklaması yaz');
INSERT INTO checkerText VALUES ('Diagnostic.typeGuardArgCount', 'Expected a single type argument after "TypeGuard" or "TypeIs"', '"TypeGuard" ya da "TypeIs" sözcüğünden sonra tek bir tür bekleniyordu');
INSERT INTO checkerText VALUES ('Diagnostic.typeNotAwaitable', '"{type}" is not awaitable', '"{type}" türü await ile beklenemez');
INSERT INTO checkerText VALUES ('Diagnostic.typeVarTupleDefaultNotUnpacked', 'TypeVarTuple default type must be an unpacked tuple or TypeVarTuple', 'TypeVarTuple''ın varsayılan türü açılmış bir demet ya da TypeVarTuple olmalıdır');
INSERT INTO checkerText VALUES ('Diagnostic.typeVarTupleUnknownParam', '"{name}" is unknown parameter to TypeVarTuple', '"{name}", TypeVarTuple için bilinmeyen bir parametre');
INSERT INTO checkerText VALUES ('Diagnostic.typedDictSecondArgDict', 'Expected dict or keyword parameter as second parameter', 'İkinci parametre olarak bir sözlük ya da anahtar sözcüklü parametreler bekleniyordu');
INSERT INTO checkerText VALUES ('Diagnostic.unhashableSetEntry', 'Set entry must be hashable', 'Kümenin elemanları değiştirilemeyen (hash edilebilir) değerler olmalıdır; liste ya da sözlük kümeye eklenemez');
INSERT INTO checkerText VALUES ('Diagnostic.unnecessaryTypeIgnore', 'Unnecessary "# type: ignore" comment', 'Gereksiz "# type: ignore" yorumu');
INSERT INTO checkerText VALUES ('Diagnostic.unpackInSet', 'Unpack operator not allowed within a set', 'Kümenin içinde açma işleci (*) kullanılamaz');
INSERT INTO checkerText VALUES ('Diagnostic.unpackNotAllowed', 'Unpack is not allowed in this context', 'Açma işleci (*) burada kullanılamaz');
INSERT INTO checkerText VALUES ('Diagnostic.unreachableExcept', 'Except clause is unreachable because exception is already handled', 'Bu except bloğuna hiç gelinmez, çünkü bu hata daha önceki bir except bloğunda yakalanıyor');
INSERT INTO checkerText VALUES ('Diagnostic.unusedCoroutine', 'Result of async function call is not used; use "await" or assign result to variable', 'async fonksiyonun sonucu kullanılmıyor; başına "await" yaz ya da sonucu bir değişkene ata');
INSERT INTO checkerText VALUES ('Diagnostic.varAnnotationIllegal', 'Type annotations for variables requires Python 3.6 or newer; use type comment for compatibility with previous versions', 'Değişkenlere tür açıklaması yazmak Python 3.6 ya da daha yeni bir sürüm ister');
INSERT INTO checkerText VALUES ('Diagnostic.walrusNotAllowedInComprehension', 'Operator ":=" is not allowed within a comprehension iterable expression', '":=" işleci bir üretecin üzerinde dolaştığı ifadenin içinde kullanılamaz');
INSERT INTO checkerText VALUES ('Diagnostic.wildcardInFunction', 'Wildcard import not allowed within a class or function', '"import *" bir sınıfın ya da fonksiyonun içinde yazılamaz; dosyanın en başına yaz');
INSERT INTO checkerText VALUES ('Diagnostic.wildcardLibraryImport', 'Wildcard import from a library not allowed', 'Bir kütüphaneden "import *" ile her şeyi almak önerilmez');
INSERT INTO checkerText VALUES ('Diagnostic.yieldFromOutsideAsync', '"yield from" not allowed in an async function', '"yield from" async bir fonksiyonun içinde kullanılamaz');
INSERT INTO checkerText VALUES ('Diagnostic.zeroLengthTupleNotAllowed', 'Zero-length tuple is not allowed in this context', 'Burada boş demet kullanılamaz');
INSERT INTO checkerText VALUES ('DiagnosticAddendum.incompatibleDeleter', 'Property deleter method is incompatible', 'Özelliğin silme metodu uyumlu değil');
INSERT INTO checkerText VALUES ('DiagnosticAddendum.incompatibleGetter', 'Property getter method is incompatible', 'Özelliğin okuma metodu uyumlu değil');
INSERT INTO checkerText VALUES ('DiagnosticAddendum.incompatibleSetter', 'Property setter method is incompatible', 'Özelliğin yazma metodu uyumlu değil');
INSERT INTO checkerText VALUES ('DiagnosticAddendum.invariantSuggestionSet', 'Consider switching from "set" to "Container" which is covariant', '"set" yerine kovaryant olan "Container" türünü kullanabilirsin');
INSERT INTO checkerText VALUES ('DiagnosticAddendum.memberIsInitVar', '"{name}" is an init-only field', '"{name}" yalnızca nesne oluşturulurken verilen bir alan');
INSERT INTO checkerText VALUES ('DiagnosticAddendum.missingDeleter', 'Property deleter method is missing', 'Özelliğin silme metodu yok');
INSERT INTO checkerText VALUES ('DiagnosticAddendum.missingGetter', 'Property getter method is missing', 'Özelliğin okuma metodu yok');
INSERT INTO checkerText VALUES ('DiagnosticAddendum.missingSetter', 'Property setter method is missing', 'Özelliğin yazma metodu yok');
INSERT INTO checkerText VALUES ('DiagnosticAddendum.overrideNotClassMethod', 'Base method is declared as a classmethod but override is not', 'Temel sınıftaki metot classmethod olarak bildirilmiş, onu geçersiz kılan metot değil');
INSERT INTO checkerText VALUES ('DiagnosticAddendum.propertyMethodIncompatible', 'Property method "{name}" is incompatible', '"{name}" özellik metodu uyumlu değil');
INSERT INTO checkerText VALUES ('DiagnosticAddendum.propertyMethodMissing', 'Property method "{name}" is missing in override', 'Geçersiz kılan sınıfta "{name}" özellik metodu yok');
INSERT INTO checkerText VALUES ('DiagnosticAddendum.propertyMissingDeleter', 'Property "{name}" has no defined deleter', '"{name}" özelliğinin silme metodu tanımlı değil');
INSERT INTO checkerText VALUES ('DiagnosticAddendum.propertyMissingSetter', 'Property "{name}" has no defined setter', '"{name}" özelliğinin yazma metodu tanımlı değil');
INSERT INTO checkerText VALUES ('DiagnosticAddendum.tupleAssignmentMismatch', 'Type "{type}" is incompatible with target tuple', '"{type}" türü soldaki değişkenlerle uyuşmuyor');
INSERT INTO checkerText VALUES ('DiagnosticAddendum.tupleEntryTypeMismatch', 'Tuple entry {entry} is incorrect type', 'Demetin {entry}. elemanının türü yanlış');
INSERT INTO checkerText VALUES ('DiagnosticAddendum.tupleSizeMismatch', 'Tuple size mismatch; expected {expected} but received {received}', 'Değer sayısı tutmuyor: {expected} değer bekleniyordu, {received} değer verildi');
INSERT INTO checkerText VALUES ('DiagnosticAddendum.typeVarTupleRequiresKnownLength', 'TypeVarTuple cannot be bound to a tuple of unknown length', 'TypeVarTuple uzunluğu bilinmeyen bir demete bağlanamaz');
INSERT INTO checkerText VALUES ('DiagnosticAddendum.useListInstead', 'Use list[T] to indicate a list type or T1 | T2 to indicate a union type', 'Liste türü için list[T], birleşik tür için T1 | T2 yaz');
INSERT INTO checkerText VALUES ('DiagnosticAddendum.useTupleInstead', 'Use tuple[T1, ..., Tn] to indicate a tuple type or T1 | T2 to indicate a union type', 'Demet türü için tuple[T1, ..., Tn], birleşik tür için T1 | T2 yaz');
COMMIT;

-- What the learner can do about an operation that the two types cannot do
-- ("[1, 2] + 3", "'elma' - 'e'"): the first row whose types fit the two
-- sides, in either order, and whose operator fits, gives the text. A type
-- is str, number (int, float, complex, bool), list, None, or * for any;
-- an operator is the operator itself or * for any.
CREATE TABLE operatorAdvice(
    leftType TEXT NOT NULL,
    rightType TEXT NOT NULL,
    operator TEXT NOT NULL,
    turkish TEXT NOT NULL
);
BEGIN;
INSERT INTO operatorAdvice VALUES ('str', 'number', '*', 'Değerlerin türlerini kontrol et: gerekirse birini öbürünün türüne çevir (metne str() ile, tam sayıya int() ile).');
INSERT INTO operatorAdvice VALUES ('None', '*', '*', 'Değerlerden biri None (boş değer): değişkene burada bir değer verildiğinden, onu veren fonksiyonun da return ile bir değer döndürdüğünden emin ol.');
INSERT INTO operatorAdvice VALUES ('list', '*', '+', 'Bir listeye + ile yalnızca başka bir liste eklenebilir: tek bir eleman eklemek için append() kullan (liste.append(x)) ya da elemanı köşeli parantez içine al (liste + [x]).');
INSERT INTO operatorAdvice VALUES ('list', '*', '*', 'Bu işlem listenin kendisiyle yapılamaz: elemanlarıyla yapmak için onları bir döngüyle tek tek al (for x in liste:).');
INSERT INTO operatorAdvice VALUES ('str', 'str', '*', 'Metinler + ile birleştirilir, * ile bir sayı kadar tekrarlanır; başka bir işlem yapılamaz. Metinden bir parçayı çıkarmak için replace() kullanabilirsin (metin.replace("e", "")).');
INSERT INTO operatorAdvice VALUES ('str', '*', '*', 'Değerlerin türlerini kontrol et: bir metinle yalnızca başka bir metin birleştirilebilir; bir değeri metne çevirmek için str() kullan.');
INSERT INTO operatorAdvice VALUES ('*', '*', '*', 'Değerlerin türlerini kontrol et: değişkenlerin burada beklediğin türde değerler tuttuğundan emin ol.');
COMMIT;
