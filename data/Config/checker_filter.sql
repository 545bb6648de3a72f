-- Reports of the type checker that are false alarms on correct beginner
-- programs. A record is dropped when its rule equals `rule`, the first line
-- of its message matches the regular expression `pattern` (the checker
-- speaks Turkish) and `condition` holds for the learner's source, read
-- without its comments and the insides of its strings:
--
--   keyIsDictGet      the call of the function named by group 1 that holds
--                     the record is "f(<d>, key=<d>.get)": one iterable, the
--                     very dictionary whose get method (named, not called) is
--                     the key, or its keys(), and no other argument but one
--                     the function takes (max and min: default; sorted:
--                     reverse)
--   ownClass          group 1 of the pattern names a class that the file
--                     itself defines
--   ownClassAssigned  as ownClass, and every read of the attribute named by
--                     group 2 on the record's line is of an object that was
--                     given that attribute by a statement that ended before
--                     the read, in the same function or at the same level of
--                     the file ("self.ad = ..." within the same class), and
--                     not made anew in between; the object is the text of
--                     its expression ("k", "sinif[1]"), and "k.yas = k.yas
--                     + 1" gives nothing, since it reads first
--
-- Names are the language's identifiers, Turkish letters included; the code
-- inside an f-string's braces is code. Anything else stays: a misspelt
-- method of a list, a wrong number of arguments, an attribute read before it
-- is given or given to another object, a key of another dictionary.
CREATE TABLE reportFilter(
    rule TEXT NOT NULL,
    pattern TEXT NOT NULL,
    condition TEXT NOT NULL,
    why TEXT NOT NULL
);
BEGIN;
INSERT INTO reportFilter VALUES ('reportCallIssue',
    '^"(max|min|sorted)" için aşırı yüklemelerin hiçbiri',
    'keyIsDictGet',
    'max(sayac, key=sayac.get) runs; the checker cannot fit dict.get''s overloads to the key parameter');
INSERT INTO reportFilter VALUES ('reportArgumentType',
    '"(max|min|sorted)" işlevi içinde "key" türündeki',
    'keyIsDictGet',
    'the same call, reported a second time for its argument');
INSERT INTO reportFilter VALUES ('reportAttributeAccessIssue',
    '^Sınıf "(\w+)" için "(\w+)" özniteliği atanamıyor$',
    'ownClass',
    'k = Kedi("Tekir"); k.yas = 3 gives the learner''s own object a new attribute, as lessons do');
INSERT INTO reportFilter VALUES ('reportAttributeAccessIssue',
    '^Sınıf "(\w+)" için "(\w+)" özniteliğine erişilemiyor$',
    'ownClassAssigned',
    'print(k.yas) after k.yas = 3 reads the attribute given above');
COMMIT;
