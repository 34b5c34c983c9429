#!/usr/bin/env python3
"""Writes numerics/ClosedFormTerms.inc, the written-out permutation expansions
of numerics/ClosedForm.cpp. Run it from anywhere after changing the layout of
the expansions, and commit its output; the build does not run it.

Every expansion runs over the permutations of its order in lexicographic order
(the first is the identity) and sums the signed products into one running total
that starts at 0.0. Factor k of a product is a(rows[s[k]], cols[k]); the
factors are multiplied from the first to the last.

Each function first reads the n × n entries it uses through the index-testing
CMatrix::operator(), row by row, into locals aIJ, and forms its products from
those. The values are those of reading every factor through operator(), and a
matrix with too few columns raises INVALID_INDEX as before; but the compiler
is left straight-line arithmetic instead of tens of thousands of inlined index
tests, which took minutes to compile (hours under the sanitizers).

    Determinant<n>: rows = cols = 0 ... n-1.
    Adjugate<n>:    entry (i, j) is (-1)^(i+j) times the expansion of the
                    minor at (j, i): rows without j, columns without i.
"""

import itertools
import pathlib

ORDERS = range(2, 7)
INDENT = "    "


def sign(perm):
    inversions = sum(1 for i in range(len(perm)) for j in range(i + 1, len(perm)) if perm[i] > perm[j])
    return 1 if inversions % 2 == 0 else -1


def reads(n):
    """The statements that read the leading n × n block of a into locals."""
    return [f"{INDENT}const double a{i}{j} = a({i}, {j});" for i in range(n) for j in range(n)]


def expansion(rows, cols, total):
    """The statements that sum the expansion of rows × cols into `total`."""
    lines = [f"{INDENT}{total} = 0.0;"]
    for perm in itertools.permutations(range(len(rows))):
        factors = " * ".join(f"a{rows[s]}{c}" for s, c in zip(perm, cols))
        op = "+" if sign(perm) > 0 else "-"
        lines.append(f"{INDENT}{total} = {total} {op} {factors};")
    return lines


def determinant(n):
    lines = [f"double Determinant{n}(const CMatrix<double>& a)", "{"] + reads(n) + [f"{INDENT}double t;"]
    lines += expansion(list(range(n)), list(range(n)), "t")
    lines += [f"{INDENT}return t;", "}"]
    return lines


def adjugate(n):
    lines = [f"void Adjugate{n}(const CMatrix<double>& a, CMatrix<double>& r)", "{"] + reads(n) + [f"{INDENT}double t;"]
    for i in range(n):
        for j in range(n):
            rows = [k for k in range(n) if k != j]
            cols = [k for k in range(n) if k != i]
            lines += expansion(rows, cols, "t")
            lines.append(f"{INDENT}r({i}, {j}) = {'t' if (i + j) % 2 == 0 else '-t'};")
    lines.append("}")
    return lines


def main():
    out = [
        "// Written by scripts/generate-closed-form.py; edit the script, not this file.",
        "// Included by numerics/ClosedForm.cpp inside its unnamed namespace.",
        "",
    ]
    for n in ORDERS:
        out += determinant(n) + [""]
    for n in ORDERS:
        out += adjugate(n) + [""]
    target = pathlib.Path(__file__).resolve().parent.parent / "numerics" / "ClosedFormTerms.inc"
    target.write_text("\n".join(out).rstrip("\n") + "\n")


if __name__ == "__main__":
    main()
