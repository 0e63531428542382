"""The reading and the translation of scripts/sql-bind-check.py, over Debian's python3-sqlglot.

The names are read as SQL Server binds them, case-insensitively: each table of a FROM or JOIN
must be a table of the catalogue; each alias.column must name a source of its own scope (or, in
a subquery, of a scope around it) that has the column, and a JOIN's ON only the sources joined
up to it; a bare column must be a column of exactly one source of the nearest scope that has
it, or in ORDER BY a name the select list gives (of a UNION: of its first select, by name or as
the same alias.column). No two sources of one FROM share a name, nor two columns of one derived
table. A select that sums without GROUP BY may name no column outside its sums. A derived
table's columns are the names its select list gives, * the columns of its sources.

The translation is sqlglot's from its T-SQL dialect, with what this sqlglot leaves in T-SQL
carried over by generators of their own (BindSQLite, BindPostgres): CHARINDEX, RIGHT and LEFT,
GETDATE() as the schema's date (a day count as an OLE date), a cast to money as the schema's
money (whole ten-thousandths), on SQLite no brackets around the branches of a UNION, and before
either a UNION's ORDER BY by its output names; a query hint at the end (OPTION (FAST n)) and TOP
100 PERCENT, which change no result, are left out.
"""
import re
import sys

try:
    import sqlglot
    from sqlglot import exp
    from sqlglot.dialects import postgres, sqlite
    from sqlglot.optimizer.scope import ScopeType, traverse_scope, walk_in_scope
except ImportError:
    print("sql-bind-check: python3-sqlglot is missing (bash scripts/deps.sh installs it)",
          file=sys.stderr)
    sys.exit(2)

AGGREGATES = (exp.Sum, exp.Count, exp.Min, exp.Max, exp.Avg)

QUERY_HINT = re.compile(r"\bOPTION\s*\(\s*FAST\s+\d+\s*\)\s*;?\s*$", re.IGNORECASE)
# TOP 100 PERCENT keeps every row (T-SQL asks for it where a derived table is ordered): the
# translation leaves it out. A TOP of another PERCENT is a form this sqlglot does not read (it
# takes PERCENT for a column) nor translate: its names are read without PERCENT, and the text is
# not run.
ALL_ROWS = re.compile(r"\bTOP\s+\(?\s*100\s*\)?\s+PERCENT\b", re.IGNORECASE)
TOP_PERCENT = re.compile(r"(\bTOP\s+\(?\s*\d+\s*\)?\s+)PERCENT\b", re.IGNORECASE)


def lower(name):
    return name.lower() if name else name


class Names:
    """The name check of one statement."""

    def __init__(self, catalogue):
        self.catalogue = catalogue
        self.faults = []
        self.outputs = {}  # id of a scope: the names it gives
        self.sources = {}  # id of a scope: its sources by their lower-case names

    def fault(self, text):
        if text not in self.faults:
            self.faults.append(text)

    def source_columns(self, source):
        """The columns a source gives (lower case), or None when it is no table of ours."""
        if isinstance(source, exp.Table):
            return self.catalogue.get(lower(source.name))
        scope = source
        while isinstance(scope.expression, exp.Union):
            scope = scope.union_scopes[0]
        return self.output_columns(scope)

    def output_columns(self, scope):
        """The names a select gives: its items' names, and for * or alias.* the columns of
        its sources."""
        known = self.outputs.get(id(scope))
        if known is None:
            known = self.outputs[id(scope)] = set(self.output_list(scope))
        return known

    def output_list(self, scope):
        """The same in order, a name as often as the select gives it."""
        names = []
        select = scope.expression
        for item in select.expressions:
            star = item.this if isinstance(item, exp.Column) else item
            if isinstance(star, exp.Star):
                table = lower(item.table) if isinstance(item, exp.Column) else ""
                for alias, source in self.local_sources(scope).items():
                    if not table or alias == table:
                        names.extend(sorted(self.source_columns(source) or set()))
            else:
                names.append(lower(item.alias_or_name))
        return names

    def check_derived_names(self, scope):
        """A derived table names each of its columns once (SQL Server: "specified multiple
        times")."""
        if scope.scope_type != ScopeType.DERIVED_TABLE or not isinstance(scope.expression,
                                                                          exp.Select):
            return
        names = self.output_list(scope)
        alias = scope.expression.parent.alias if scope.expression.parent else ""
        for name in sorted({n for n in names if names.count(n) > 1}):
            self.fault(f"{alias}: two of its columns are named {name}")

    def check(self, tree):
        for scope in traverse_scope(as_select(tree)):
            self.check_tables(scope)
            self.check_derived_names(scope)
            order = self.source_order(scope)
            for node, _, _ in walk_in_scope(scope.expression):
                if isinstance(node, exp.Column) and not isinstance(node.this, exp.Star):
                    self.check_column(scope, node, order)
            self.check_sums(scope)
        return self.faults

    def check_tables(self, scope):
        named = [e.alias_or_name for e in self.from_items(scope.expression)]
        folded = [lower(n) for n in named]
        for i, alias in enumerate(named):
            if folded.count(folded[i]) > 1 and folded.index(folded[i]) == i:
                self.fault(f"{alias}: two sources of one FROM under one name")
        for name, source in scope.sources.items():
            if isinstance(source, exp.Table) and self.source_columns(source) is None:
                self.fault(f"{source.name}: no table of the schema")

    @staticmethod
    def from_items(select):
        """The FROM's tables and derived tables and the JOINs', in order."""
        if not isinstance(select, exp.Select):
            return []
        from_ = select.args.get("from")
        items = list(from_.expressions) if from_ else []
        return items + [join.this for join in select.args.get("joins") or []]

    @staticmethod
    def source_order(scope):
        """Each local source's place in the FROM: 0 for the FROM's, n for the n-th JOIN's."""
        select = scope.expression
        order = {}
        if not isinstance(select, exp.Select):
            return order
        from_ = select.args.get("from")
        if from_:
            for e in from_.expressions:
                order[lower(e.alias_or_name)] = 0
        for i, join in enumerate(select.args.get("joins") or [], start=1):
            order[lower(join.this.alias_or_name)] = i
        return order

    @staticmethod
    def join_place(node, scope):
        """The place of the JOIN whose ON holds node (in scope's own select), or None."""
        select = scope.expression
        if not isinstance(select, exp.Select):
            return None
        on = node.find_ancestor(exp.Join)
        joins = select.args.get("joins") or []
        for i, join in enumerate(joins, start=1):
            if join is on:
                return i
        return None

    def local_sources(self, scope):
        known = self.sources.get(id(scope))
        if known is None:
            known = self.sources[id(scope)] = {lower(k): v for k, v in scope.sources.items()}
        return known

    @staticmethod
    def source_names(scope):
        return {lower(k): k for k in scope.sources}

    @staticmethod
    def visible(scope):
        """The scopes whose sources a column of `scope` may name, nearest first: its own, and
        those of the statements around it that it stands in as a subquery (a derived table sees
        none of its own statement's sources, but those around that statement)."""
        yield scope
        while scope.parent is not None:
            kind = scope.scope_type
            scope = scope.parent
            if kind in (ScopeType.SUBQUERY, ScopeType.UNION):
                yield scope

    def check_column(self, scope, column, order):
        name = lower(column.name)
        table = lower(column.table)
        place = self.join_place(column, scope)
        shown = f"{column.table}.{column.name}" if column.table else column.name
        if table:
            for s in self.visible(scope):
                sources = self.local_sources(s)
                if table in sources:
                    columns = self.source_columns(sources[table])
                    if columns is None:
                        return  # the unknown table is reported already
                    if name not in columns:
                        self.fault(f"{shown}: {column.table} has no column {column.name}")
                    elif s is scope and place is not None and order.get(table, 0) > place:
                        self.fault(f"{shown}: named in an ON before {column.table} is joined")
                    return
            if self.orders_scope(column, scope) and isinstance(scope.expression, exp.Union) \
                    and (name in self.output_names(scope) or first_select_item(scope.expression,
                                                                               column)):
                return
            self.fault(f"{shown}: no source of the text is {column.table}")
            return
        if self.orders_scope(column, scope) and name in self.output_names(scope):
            return
        for s in self.visible(scope):
            owners = []
            for alias, source in self.local_sources(s).items():
                if s is scope and place is not None and order.get(alias, 0) > place:
                    continue
                columns = self.source_columns(source)
                if columns is not None and name in columns:
                    owners.append(alias)
            if len(owners) == 1:
                if s is scope and place is not None:
                    # SQLite reads a bare name in an ON over every table of the FROM, SQL
                    # Server over those joined so far: the translation names the one meant.
                    column.set("table", exp.to_identifier(self.source_names(s)[owners[0]]))
                return
            if len(owners) > 1:
                self.fault(f"{shown}: ambiguous, a column of {', '.join(sorted(owners))}")
                return
        self.fault(f"{shown}: no source of the text has it")

    def output_names(self, scope):
        while isinstance(scope.expression, exp.Union):
            scope = scope.union_scopes[0]
        return self.output_columns(scope)

    @staticmethod
    def orders_scope(column, scope):
        """Whether the column stands in the ORDER BY of the scope's own statement."""
        order = column.find_ancestor(exp.Order)
        return order is not None and order.parent is scope.expression

    def check_sums(self, scope):
        select = scope.expression
        if not isinstance(select, exp.Select) or select.args.get("group"):
            return
        summed = any(isinstance(node, AGGREGATES)
                     for e in select.expressions for node, _, _ in walk_in_scope(e))
        if not summed:
            return
        for e in select.expressions:
            for node, _, _ in walk_in_scope(e):
                if (isinstance(node, exp.Column) and not isinstance(node.this, exp.Star)
                        and node.find_ancestor(*AGGREGATES) is None):
                    self.fault(f"{node.sql()}: selected beside a sum without GROUP BY")


def first_select(union):
    left = union
    while isinstance(left, (exp.Union, exp.Subquery)):
        left = left.this
    return left


def first_select_item(union, column):
    """The item of the union's first select that is alias.column itself, or None. SQL Server
    binds an ORDER BY of a UNION to that select's list, by name or by the expression."""
    for item in first_select(union).expressions:
        inner = item.this if isinstance(item, exp.Alias) else item
        if (isinstance(inner, exp.Column) and lower(inner.name) == lower(column.name)
                and lower(inner.table) == lower(column.table)):
            return item
    return None


def order_by_output_names(tree):
    """A UNION's ORDER BY with alias.column written as the output name of the first select's
    item it stands for (PostgreSQL takes no expressions there, only result column names)."""
    for union in [n for n, _, _ in tree.walk() if isinstance(n, exp.Union)]:
        order = union.args.get("order")
        if order is None:
            continue
        for column in [c for c in order.find_all(exp.Column) if c.table]:
            item = first_select_item(union, column)
            if item is not None:
                column.replace(exp.column(item.alias_or_name))


def as_select(tree):
    """An UPDATE or DELETE as a SELECT of the same names, for the scope walk, which reads
    queries only: UPDATE t SET a = x WHERE c reads as SELECT a, x FROM t WHERE c."""
    if isinstance(tree, exp.Update):
        items = []
        for assignment in tree.expressions:
            items.extend([assignment.this, assignment.expression]
                         if isinstance(assignment, exp.EQ) else [assignment])
        select = exp.Select(expressions=[i.copy() for i in items])
    elif isinstance(tree, exp.Delete):
        select = exp.Select(expressions=[exp.Literal.number(1)])
    else:
        return tree
    select.set("from", exp.From(expressions=[tree.this.copy()]))
    if tree.args.get("where") is not None:
        select.set("where", tree.args["where"].copy())
    return select


# ---- translation ----

# The T-SQL forms this sqlglot leaves as they are, written for each database by generators of
# its own dialects: one tree is written for both, so the texts are parsed once.

# The current time as the schema stores a datetime: days since 1899-12-30.
OLE_NOW = {"sqlite": "(julianday('now') - 2415018.5)",
           "postgres": "(EXTRACT(EPOCH FROM now()) / 86400.0 + 25569)"}


def right_or_left_sql(self, expression):
    """RIGHT(t, n) and LEFT(t, n), which SQLite lacks, as SUBSTR."""
    name = expression.name.upper()
    if name in ("RIGHT", "LEFT") and len(expression.expressions) == 2:
        text, count = (self.sql(e) for e in expression.expressions)
        return f"SUBSTR({text}, 1, {count})" if name == "LEFT" else f"SUBSTR({text}, -({count}))"
    if name == "GETDATE":
        return OLE_NOW["sqlite"]
    return self.anonymous_sql(expression)


def union_branch_sql(self, expression):
    """A UNION's branch as SQLite takes it, which takes none in brackets: ( SELECT ... ) UNION
    ALL ( SELECT ... ). A branch of its own ORDER BY or LIMIT becomes a derived table."""
    inner = expression.this
    if isinstance(expression.parent, exp.Union) and not expression.alias:
        if isinstance(inner, exp.Select) and (inner.args.get("limit") or inner.args.get("order")):
            return f"SELECT * FROM ({self.sql(inner)}) AS branch"
        return self.sql(inner)
    return sqlite.SQLite.Generator.subquery_sql(self, expression)


class BindSQLite(sqlite.SQLite):
    class Generator(sqlite.SQLite.Generator):
        TYPE_MAPPING = {
            **sqlite.SQLite.Generator.TYPE_MAPPING,
            # The schema keeps money as whole ten-thousandths.
            exp.DataType.Type.MONEY: "INTEGER",
        }
        TRANSFORMS = {
            **sqlite.SQLite.Generator.TRANSFORMS,
            exp.StrPosition: lambda self, e: (
                f"INSTR({self.sql(e, 'this')}, {self.sql(e, 'substr')})"),
            exp.CurrentTimestamp: lambda self, e: OLE_NOW["sqlite"],
            exp.Anonymous: right_or_left_sql,
        }

        def subquery_sql(self, expression):
            return union_branch_sql(self, expression)


class BindPostgres(postgres.Postgres):
    class Generator(postgres.Postgres.Generator):
        TYPE_MAPPING = {
            **postgres.Postgres.Generator.TYPE_MAPPING,
            # The schema's money is a domain over bigint, the count of ten-thousandths.
            exp.DataType.Type.MONEY: "BIGINT",
        }
        TRANSFORMS = {
            **postgres.Postgres.Generator.TRANSFORMS,
            exp.CurrentTimestamp: lambda self, e: OLE_NOW["postgres"],
        }


DIALECTS = {"sqlite": "bindsqlite", "postgres": "bindpostgres"}


def read_as_sql_server(tree):
    """The tree as SQL Server reads three forms this sqlglot reads otherwise: a select item
    `name = expression` gives the expression that name (sqlglot reads a comparison), a statement
    in brackets with an ORDER BY after them, ( SELECT ... UNION ALL SELECT ... ) ORDER BY ...,
    orders the statement inside, and so does an ORDER BY after a UNION's last branch."""
    while isinstance(tree, exp.Subquery) and not tree.alias:
        inner = tree.this
        for key in ("order", "limit"):
            if tree.args.get(key) is not None:
                if inner.args.get(key) is not None:
                    return tree
                inner.set(key, tree.args[key])
        tree = inner
    # This sqlglot hangs the ORDER BY after a UNION's last branch on that branch; SQL Server, like
    # every database, orders the whole union by it (a branch has none of its own).
    # (It nests a union's branches to the right: the last is the innermost right one.)
    for union in [n for n, _, _ in tree.walk() if isinstance(n, exp.Union)]:
        if isinstance(union.parent, exp.Union):
            continue
        last = union.expression
        while isinstance(last, exp.Union):
            last = last.expression
        if (isinstance(last, exp.Select) and last.args.get("order") is not None
                and union.args.get("order") is None):
            union.set("order", last.args["order"])
            last.set("order", None)
    for select in tree.find_all(exp.Select):
        for item in select.expressions:
            if isinstance(item, exp.EQ) and isinstance(item.this, exp.Column) and \
                    not item.this.table:
                item.replace(exp.alias_(item.expression, item.this.name))
    return tree


def judge(text, catalogue):
    """The verdict on one text: {"faults": [...], "form": ... or None, "sql": {dialect: [...]}},
    the statements written for both databases."""
    verdict = {"faults": [], "form": None, "sql": {d: [] for d in DIALECTS}}
    text = ALL_ROWS.sub("", QUERY_HINT.sub("", text))
    percent = TOP_PERCENT.search(text) is not None
    text = TOP_PERCENT.sub(r"\1", text)
    try:
        trees = [read_as_sql_server(t) for t in sqlglot.parse(text, read="tsql") if t is not None]
    except Exception as e:  # sqlglot raises ParseError and, on odd input, others
        message = re.sub(r"\x1b\[[0-9;]*m", "", str(e)).splitlines()
        verdict["faults"].append("sqlglot cannot read the text: " +
                                 (message[0][:160] if message else type(e).__name__))
        return verdict
    for tree in trees:
        try:
            verdict["faults"].extend(Names(catalogue).check(tree))
        except Exception as e:  # a tree the scope walk does not know
            verdict["faults"].append(f"the names could not be read: {type(e).__name__}: {e}"[:200])
    if percent:
        verdict["form"] = "TOP n PERCENT"
        return verdict
    for tree in trees:
        order_by_output_names(tree)
        for dialect, name in DIALECTS.items():
            verdict["sql"][dialect].append(tree.sql(dialect=name))
    return verdict


