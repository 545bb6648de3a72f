# Checks the help menu's topic files and pages with the interpreter; run by
# tst_helpcontent as a child process:  python3 -I this-file MODE FILE...
# MODE "compile": every snippet goes through compile(); "run": every snippet
# that opens no drawing window also runs as a script of its own in an empty
# folder, with numbers on its standard input; "pages": the examples of the
# help pages compile. Prints the number of snippets checked, then one line
# per fault, and exits with 1 on any fault.
import html, json, os, re, subprocess, sys, tempfile
mode, paths = sys.argv[1], sys.argv[2:]
faults = []
count = 0

def no_duplicates(pairs):
    seen = set()
    for key, _ in pairs:
        if key in seen:
            faults.append("aynı ad iki kez: " + key)
        seen.add(key)
    return dict(pairs)

def check(where, code):
    global count
    count += 1
    try:
        compile(code, where, "exec")
    except SyntaxError as e:
        faults.append(where + ": " + str(e))
        return
    if mode != "run" or "import turtle" in code:
        return
    with tempfile.TemporaryDirectory() as folder:
        script = os.path.join(folder, "ornek.py")
        with open(script, "w", encoding="utf-8") as f:
            f.write(code)
        r = subprocess.run([sys.executable, "-I", script], input="3\n" * 20 + "4\n" * 20,
                           capture_output=True, text=True, cwd=folder, timeout=60)
        if r.returncode != 0 or r.stderr:
            faults.append(where + ": çıkış " + str(r.returncode) + ": " + r.stderr.strip()[-400:])

def walk(where, value):
    if isinstance(value, dict):
        for key, v in value.items():
            walk(where + " / " + key, v)
    elif isinstance(value, str):
        check(where, value)

for path in paths:
    with open(path, encoding="utf-8") as f:
        text = f.read()
    if mode == "pages":
        for block in re.findall(r"<pre><code>(.*?)</code></pre>", text, re.S):
            check(os.path.basename(path), html.unescape(block))
    else:
        walk(os.path.basename(path), json.loads(text, object_pairs_hook=no_duplicates))
print(count)
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
