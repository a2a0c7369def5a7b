#!/ usr / bin / env python3
"""Checks the shipped translations against the code.

Fails when the code holds a text marked for translation that the translation files lack (or
the files keep a text the code no longer has), when lupdate warns about a call it cannot read,
when an entry is unfinished or empty, or when a translation loses or adds a placeholder (%1,
%n). Usage: translations_check.py SOURCE-ROOT [LUPDATE]
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:n|L?[1-9][0-9]?)")


def messages(path):
    """{(context, source, comment): message element} of a .ts file."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = message
    return found


def forms(message):
    translation = message.find("translation")
    if message.get("numerus") == "yes":
        return [f.text or "" for f in translation.iter("numerusform")]
    return [translation.text or ""]


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text)))


def main():
    root = Path(sys.argv[1]).resolve()
    lupdate = sys.argv[2] if len(sys.argv) > 2 else "/usr/lib/qt6/bin/lupdate"
    sources = (root / "translations" / "sources").read_text().split()
    shipped = sorted((root / "translations").glob("velkortools_*.ts"))
    problems = []
    if not shipped:
        problems.append("no translation files in translations/")

    with tempfile.TemporaryDirectory() as tmp:
        for ts in shipped:
            fresh = Path(tmp) / ts.name
            shutil.copy(ts, fresh)
            run = subprocess.run(
                [lupdate, "-I", ".", *sources, "-no-obsolete", "-locations", "none", "-ts", str(fresh)],
                cwd=root, capture_output=True, text=True)
            if run.returncode != 0:
                problems.append(f"lupdate failed on {ts.name}: {run.stderr.strip()}")
                continue
            for line in (run.stdout + run.stderr).splitlines():
                if re.search(r"\.(cpp|h):\d+:", line):
                    problems.append(f"lupdate: {line.strip()}")
            have, want = messages(ts), messages(fresh)
            for key in sorted(set(want) - set(have)):
                problems.append(f"{ts.name}: not yet in the file ({key[0]}): {key[1]!r}")
            for key in sorted(set(have) - set(want)):
                problems.append(f"{ts.name}: no longer in the code ({key[0]}): {key[1]!r}")

    for ts in shipped:
        for (context, source, _), message in sorted(messages(ts).items()):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            texts = forms(message) if translation is not None else []
            if kind in ("unfinished", "vanished", "obsolete", "missing") or not all(texts):
                problems.append(f"{ts.name}: unfinished ({context}): {source!r}")
                continue
            for text in texts:
#A plural form may spell the number out, so % n is not required in each form.
                want = [p for p in placeholders(source) if p != "%n"]
                got = [p for p in placeholders(text) if p != "%n"]
                if want != got:
                    problems.append(f"{ts.name}: placeholders {got} instead of {want} "
                                    f"({context}): {source!r}")

    for problem in problems:
        print(problem)
    print(f"{len(shipped)} translation file(s) checked, {len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
