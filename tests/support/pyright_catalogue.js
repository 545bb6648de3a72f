// Prints the type checker's English and Turkish message catalogues as one
// JSON object {"en": {...}, "tr": {...}}; each maps "Diagnostic.<entry>" and
// "DiagnosticAddendum.<entry>" to the message text. The catalogues are the
// JSON texts that the checker's bundle parses; they are told apart by the
// name they give the standard library in the call hierarchy.
//   node pyright_catalogue.js <Bin>/pyright/dist/pyright-internal.js
const fs = require('fs');
const bundle = fs.readFileSync(process.argv[2], 'utf8');
const head = "JSON.parse('{\"CallHierarchy\"";
const found = {};
for (let at = bundle.indexOf(head); at >= 0; at = bundle.indexOf(head, at + 1)) {
    const start = at + "JSON.parse(".length;
    const end = bundle.indexOf("')", start);
    // The argument is a JavaScript string literal in single quotes.
    const catalogue = JSON.parse(eval(bundle.slice(start, end + 1)));
    const flat = {};
    for (const section of ['Diagnostic', 'DiagnosticAddendum'])
        for (const [key, value] of Object.entries(catalogue[section] || {}))
            flat[section + '.' + key] = typeof value === 'string' ? value : value.message;
    const library = catalogue.CallHierarchy && catalogue.CallHierarchy.library;
    if (library === 'Library')
        found.en = flat;
    else if (library === 'Kitaplık')
        found.tr = flat;
}
if (!found.en || !found.tr)
    throw new Error('catalogues not found');
process.stdout.write(JSON.stringify(found));
