#!/usr/bin/env python3
"""Judges query texts: is each one a T-SQL statement?

Reads JSON lines {"id": ..., "text": ...} from the file named on the command line and prints one
JSON line {"id": ..., "reason": ...} for each text that is not a statement; prints nothing else
and exits 0 when it could judge them all.

A text passes when sqlglot (Debian's python3-sqlglot) parses it in its T-SQL dialect into one or
more statements, and when none of the checks below finds a hole that sqlglot lets through: an
unbalanced bracket, an empty select item or expression before AS, a connective with nothing on
one side (WHERE AND, AND ( OR), empty brackets or IN (), a CASE arm without its condition or
value, a negative TOP, a dangling comma or dot.
"""

import json
import re
import sys

try:
    import sqlglot
    from sqlglot import exp
except ImportError:
    print("sql-shape-check: python3-sqlglot is missing (bash scripts/deps.sh installs it)",
          file=sys.stderr)
    sys.exit(2)

STATEMENTS = (exp.Select, exp.Union, exp.Intersect, exp.Except, exp.Update, exp.Delete,
              exp.Insert)

# Holes sqlglot accepts or reports vaguely, each with the reason it is reported under. They are
# looked for in the text's shape (see shape()).
HOLES = [
    (r"\bIN\s*\(\s*\)", "empty IN ()"),
    (r"(?:\bSELECT|\bDISTINCT|\bTOP\s+9|,)\s*(?:,|\bFROM\b|\bAS\b)", "empty select item"),
    (r"[(,]\s*\bAS\b", "empty expression before AS"),
    (r"[\w\]]\.(?=\s|,|\)|$)", "a name ending in a dot"),
    (r"(?:^|\s)\.\s", "a dot without a name"),
    (r"\b(?:WHERE|ON|HAVING|AND|OR|NOT)\s+(?:AND|OR)\b", "a connective without its left side"),
    (r"\(\s*(?:AND|OR)\b", "a connective without its left side"),
    (r"\b(?:AND|OR|NOT|WHERE|ON|HAVING)\s*(?:\)|$|;|\b(?:ORDER|GROUP|UNION|WHERE|HAVING)\b"
     r"|\b(?:INNER|LEFT|RIGHT)\s+(?:OUTER\s+)?JOIN\b)", "a connective without its right side"),
    (r"\bWHEN\s+THEN\b", "a CASE arm without its condition"),
    (r"\bTHEN\s+(?:WHEN|ELSE|END)\b", "a CASE arm without its value"),
    (r"\bELSE\s+END\b", "a CASE arm without its value"),
    (r"\bCASE\s+END\b", "a CASE without arms"),
    (r"\bTOP\s*(?:-|\(\s*-)", "a negative TOP"),
    (r",\s*(?:$|\)|;|\b(?:FROM|WHERE|ORDER|GROUP|UNION|HAVING)\b)", "a dangling comma"),
    (r"\b(?:ORDER|GROUP)\s+BY\s*(?:$|\)|;|\bUNION\b)", "an empty ORDER BY or GROUP BY"),
    (r"(?:=|<>|<=|>=|<|>|\bLIKE\b)\s*(?:$|\)|,|\b(?:AND|OR|ORDER|THEN)\b)",
     "a comparison without its right side"),
    (r"(?:^|\(|\b(?:AND|OR|WHERE|ON|WHEN)\b)\s*(?:=|<>|<=|>=|<|>|\bLIKE\b)",
     "a comparison without its left side"),
    (r"\b(?:FROM|JOIN)\s+(?:INNER|LEFT|RIGHT|JOIN|WHERE|ON|ORDER|GROUP)\b(?!\s*\()",
     "a FROM or JOIN without its table"),
]
HOLE_PATTERNS = [(re.compile(p, re.IGNORECASE), reason) for p, reason in HOLES]

# Words after which empty brackets are a hole; after any other name they close a call (GETDATE()).
KEYWORDS = {"IN", "JOIN", "FROM", "AND", "OR", "NOT", "WHERE", "ON", "SELECT", "EXISTS", "AS",
            "BY", "WHEN", "THEN", "ELSE", "VALUES", "INTO", "UNION", "ALL", "CASE", "SET"}
EMPTY_BRACKETS = re.compile(r"(\b\w+\b)?\s*\(\s*\)")


def shape(text):
    """The text with every quoted literal written '?' and every number 9, so that no check looks
    inside a value."""
    text = re.sub(r"'(?:[^']|'')*'", "'?'", text)
    return re.sub(r"(?<![\w.])\d+(?:\.\d+)?(?![\w.])", "9", text)


def bracket_hole(text):
    depth = 0
    for c in text:
        if c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
            if depth < 0:
                return "a closing bracket without its opening one"
    return "an opening bracket left open" if depth else None


def around(text, m):
    return text[max(0, m.start() - 40):m.end() + 40].replace("\n", " ")


def own_checks(text):
    bare = shape(text)
    hole = bracket_hole(bare)
    if hole:
        return hole
    for m in EMPTY_BRACKETS.finditer(bare):
        if m.group(1) is None or m.group(1).upper() in KEYWORDS:
            return f"empty brackets: ...{around(bare, m)}..."
    for pattern, reason in HOLE_PATTERNS:
        m = pattern.search(bare)
        if m:
            return f"{reason}: ...{around(bare, m)}..."
    return None


# T-SQL that this sqlglot does not know, taken off before parsing: a query hint at the end of a
# statement, and PERCENT after TOP n (which it would read as a column).
QUERY_HINT = re.compile(r"\bOPTION\s*\(\s*FAST\s+\d+\s*\)\s*;?\s*$", re.IGNORECASE)
TOP_PERCENT = re.compile(r"(\bTOP\s+\(?\s*\d+\s*\)?\s+)PERCENT\b", re.IGNORECASE)


def is_statement(tree):
    # A statement in brackets, ( SELECT ... ) UNION ALL ( SELECT ... ) or ( SELECT ... ), is one.
    while isinstance(tree, exp.Subquery):
        tree = tree.this
    return isinstance(tree, STATEMENTS)


def parser_check(text):
    text = TOP_PERCENT.sub(r"\1", QUERY_HINT.sub("", text))
    try:
        trees = sqlglot.parse(text, read="tsql")
    except Exception as e:  # sqlglot raises ParseError and, on odd input, others
        message = re.sub(r"\x1b\[[0-9;]*m", "", str(e))
        first = message.splitlines()[0] if message else type(e).__name__
        return f"not T-SQL: {first[:160]}"
    trees = [t for t in trees if t is not None]
    if not trees:
        return "no statement"
    for t in trees:
        if not is_statement(t):
            return f"not a statement but a {type(t).__name__}"
    return None


def judge(text):
    if not text.strip():
        return "empty text"
    return own_checks(text) or parser_check(text)


def main():
    if len(sys.argv) != 2:
        print("usage: sql-shape-check.py TEXTS.jsonl", file=sys.stderr)
        return 2
    with open(sys.argv[1], encoding="utf-8") as f:
        for line in f:
            if not line.strip():
                continue
            record = json.loads(line)
            reason = judge(record["text"])
            if reason:
                print(json.dumps({"id": record["id"], "reason": reason}, ensure_ascii=False))
    return 0


if __name__ == "__main__":
    sys.exit(main())
