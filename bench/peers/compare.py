#!/usr/bin/env python3
"""The comparison a Python user writes: a set of casefolded lines.

    compare.py <action 0-3> <list1> <list2> <out>

0: lines of list 1 not in list 2; 1: lines of list 2 not in list 1;
2: lines of list 1 also in list 2; 3: 0 then 1. Order, case and duplicates of
the walked list are kept.
"""
import sys


def read(path):
    with open(path, encoding="utf-8", errors="surrogateescape", newline="") as f:
        lines = f.read().split("\n")
    if lines[-1] == "":
        lines.pop()
    return lines


def keep(walked, other, found):
    keys = {line.casefold() for line in other}
    return [line for line in walked if (line.casefold() in keys) == found]


def main():
    action, path1, path2, out = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
    list1, list2 = read(path1), read(path2)
    if action == 0:
        result = keep(list1, list2, False)
    elif action == 1:
        result = keep(list2, list1, False)
    elif action == 2:
        result = keep(list1, list2, True)
    else:
        result = keep(list1, list2, False) + keep(list2, list1, False)
    with open(out, "w", encoding="utf-8", errors="surrogateescape", newline="") as f:
        f.write("".join(line + "\n" for line in result))


main()
