#!/usr/bin/env python3
"""Reads query texts against the schema, and translates them for a database to run.

    sql-bind-check.py --catalogue CATALOGUE.json --dialect sqlite|postgres [--cache FILE] TEXTS

CATALOGUE.json is {"tables": {"NDfh": ["NDfhID", ...], ...}}; TEXTS holds lines {"id": ...,
"text": ...} of T-SQL. For each text the script prints tab-separated lines
    ID  fault  WHAT      a name the text uses that nothing in its scope provides
    ID  form   NAME      a T-SQL form the translation cannot carry over (the text is not run)
    ID  sql    TEXT      one statement of the text in the dialect, to run
with tabs, newlines and backslashes in the last field written as escapes (\\t, \\n, \\\\). It exits
0 when it could read every text. How the names are read and the texts translated:
sql_bind_reader.py beside this script. With --cache, the verdicts of an earlier run of the same
scripts and catalogue are taken from FILE (Cache below), and a run that finds them all there
does not load sqlglot.
"""

import argparse
import hashlib
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
READER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sql_bind_reader.py")
DIALECTS = ("sqlite", "postgres")


def judge(text, catalogue):
    import sql_bind_reader  # first use: sqlglot is loaded only for a text not found in the cache
    return sql_bind_reader.judge(text, catalogue)


def escape(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r")


class Cache:
    """Verdicts kept between runs in a file (one JSON object a line), by a hash of this script,
    the catalogue and the text: the PostgreSQL run of the texts a SQLite run read takes their
    verdicts, both dialects' statements included, instead of reading them again. Rewritten
    with the verdicts of this run only."""

    def __init__(self, path, salt):
        self.path = path
        self.salt = salt
        self.kept = {}
        self.used = {}
        if path and os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                for line in f:
                    try:
                        record = json.loads(line)
                        self.kept[record["key"]] = record["verdict"]
                    except (ValueError, KeyError):
                        continue  # a torn line: read that text again

    def verdict(self, text, catalogue):
        key = hashlib.sha256(self.salt + text.encode("utf-8")).hexdigest()
        verdict = self.kept.get(key)
        if verdict is None:
            verdict = judge(text, catalogue)
        self.used[key] = verdict
        return verdict

    def save(self):
        if not self.path:
            return
        os.makedirs(os.path.dirname(self.path) or ".", exist_ok=True)
        part = f"{self.path}.{os.getpid()}"
        with open(part, "w", encoding="utf-8") as f:
            for key, verdict in self.used.items():
                f.write(json.dumps({"key": key, "verdict": verdict}, ensure_ascii=False) + "\n")
        os.replace(part, self.path)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--catalogue", required=True)
    parser.add_argument("--dialect", required=True, choices=DIALECTS)
    parser.add_argument("--cache", default="")
    parser.add_argument("texts")
    args = parser.parse_args()
    with open(args.catalogue, "rb") as f:
        catalogue_bytes = f.read()
    # Names compare without case, as SQL Server's do.
    catalogue = {t.lower(): {c.lower() for c in cols}
                 for t, cols in json.loads(catalogue_bytes)["tables"].items()}
    salt = hashlib.sha256(catalogue_bytes)
    for script in (__file__, READER):
        with open(script, "rb") as f:
            salt.update(f.read())
    salt = salt.digest()
    cache = Cache(args.cache, salt)
    with open(args.texts, encoding="utf-8") as f:
        for line in f:
            if not line.strip():
                continue
            record = json.loads(line)
            verdict = cache.verdict(record["text"], catalogue)
            for fault in verdict["faults"]:
                print(f"{record['id']}\tfault\t{escape(fault)}")
            if verdict["form"]:
                print(f"{record['id']}\tform\t{escape(verdict['form'])}")
            for statement in verdict["sql"][args.dialect]:
                print(f"{record['id']}\tsql\t{escape(statement)}")
    cache.save()
    return 0


if __name__ == "__main__":
    sys.exit(main())
