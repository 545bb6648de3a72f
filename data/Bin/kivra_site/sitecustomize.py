# KiVra Kod Editörü: the run-error file's writer.
#
# The editor runs the learner's script in a terminal with this folder first
# on PYTHONPATH, so the interpreter imports this module while it starts.
# The environment names the script the editor ran (KIVRA_RUN_FILE) and the
# run-error file (KIVRA_RUN_ERROR_FILE). For that script, and only for it,
# an uncaught exception is handled in three steps:
#
#   1. the text the interpreter's own hook would print is captured exactly
#      (with the "Did you mean" hints of newer versions);
#   2. it is written as UTF-8 to a temporary file beside the run-error file
#      (mode 0600) and renamed into place, so the editor never sees half of
#      it; a broken-off run (Ctrl+C) writes the text followed by "^C"; where
#      the file or its folder is a link, nothing is written;
#   3. the learner sees it in the terminal as before.
#
# Everything this module needs is imported now: a learner's file named like
# a standard module (traceback.py, io.py) must not replace it later, when
# the script's folder is on the module path.

import io as _io
import os as _os
import sys as _sys
import tempfile as _tempfile


def _target_script():
    """The script the editor ran, when it is this interpreter's main script."""
    wanted = _os.environ.get("KIVRA_RUN_FILE", "")
    error_file = _os.environ.get("KIVRA_RUN_ERROR_FILE", "")
    argv = getattr(_sys, "argv", None) or [""]
    main = argv[0]
    if not wanted or not error_file or not main or main in ("-c", "-m", "-"):
        return None
    try:
        if _os.path.samefile(main, wanted):
            return error_file
    except OSError:
        pass
    if _os.path.abspath(main) == _os.path.abspath(wanted):
        return error_file
    return None


def _chain_site_customisation():
    """Runs the sitecustomize this one hides (the system's), if any."""
    here = _os.path.dirname(_os.path.abspath(__file__))
    try:
        import importlib.machinery as machinery
        import importlib.util as util
    except ImportError:
        return
    paths = []
    for entry in _sys.path:
        try:
            if _os.path.abspath(entry or ".") == here:
                continue
        except (TypeError, ValueError):
            continue
        paths.append(entry)
    try:
        found = machinery.PathFinder.find_spec("sitecustomize", paths)
        if found is None or found.loader is None:
            return
        module = util.module_from_spec(found)
        found.loader.exec_module(module)
    except Exception:
        # The system's customisation is not ours to report.
        pass


def _write_whole(path, text):
    folder = _os.path.dirname(path) or "."
    # Never through a link: a link in the file's place or as its folder is
    # not the editor's, and what it points to is left alone.
    if _os.path.islink(folder) or _os.path.islink(path):
        return
    fd, temporary = _tempfile.mkstemp(prefix=".hata-", suffix=".tmp", dir=folder)
    try:
        with _io.open(fd, "w", encoding="utf-8", errors="backslashreplace", newline="") as out:
            out.write(text)
        _os.chmod(temporary, 0o600)
        _os.replace(temporary, path)
    except BaseException:
        try:
            _os.unlink(temporary)
        except OSError:
            pass
        raise


def _install(error_file):
    previous = _sys.excepthook

    def kivra_excepthook(kind, value, tb):
        real = _sys.stderr
        captured = _io.StringIO()
        _sys.stderr = captured
        try:
            previous(kind, value, tb)
        finally:
            _sys.stderr = real
        text = captured.getvalue()
        written = text
        if isinstance(value, KeyboardInterrupt) or (isinstance(kind, type) and issubclass(kind, KeyboardInterrupt)):
            written = text + "^C"
        try:
            _write_whole(error_file, written)
        except Exception:
            pass
        if real is not None:
            try:
                real.write(text)
                real.flush()
            except Exception:
                pass

    _sys.excepthook = kivra_excepthook


_chain_site_customisation()
_error_file = _target_script()
if _error_file:
    _install(_error_file)
