#!/usr/bin/env python3
"""Fails when gcovr's JSON report shows an uncovered line, or an untaken
branch on a line that the list of unreachable branches does not name.

usage: coverage_gaps.py GCOVR_JSON UNREACHABLE_LIST, from the top of the
tree (gcovr's --root), where the report's file names start.

The list names lines by file and source text, not by line number or branch
number, so that it holds across gcc and gcovr versions. Reads the JSON of
gcovr 5 (one entry per line) and of gcovr 7 and 8 (an entry per line and
function).
"""
import json
import sys


def read_unreachable(path):
    named = {}
    with open(path, encoding="utf-8") as listing:
        for number, text in enumerate(listing, 1):
            text = text.strip()
            if not text or text.startswith("#"):
                continue
            parts = text.split(" | ")
            if len(parts) < 3 or not parts[-1].strip():
                sys.exit(f"{path}:{number}: want FILE | SOURCE LINE | REASON")
            source = " | ".join(parts[1:-1]).strip()
            named[(parts[0].strip(), source)] = parts[-1].strip()
    return named


def main():
    report_path, list_path = sys.argv[1], sys.argv[2]
    with open(report_path, encoding="utf-8") as report_file:
        report = json.load(report_file)
    named = read_unreachable(list_path)
    used = set()
    lines_total = lines_hit = branches_total = branches_hit = 0
    failures = []
    for entry in report["files"]:
        name = entry["file"]
        with open(name, encoding="utf-8") as source_file:
            source = source_file.read().splitlines()
        # Per line: whether any entry ran it, and its untaken branches.
        runs = {}
        for line in entry["lines"]:
            if line.get("gcovr/noncode") or line.get("gcovr/excluded"):
                continue
            number = line["line_number"]
            ran, branches = runs.get(number, (False, []))
            runs[number] = (ran or line["count"] > 0,
                            branches + [b["count"] for b in line["branches"]])
        for number, (ran, branches) in sorted(runs.items()):
            text = source[number - 1].strip()
            lines_total += 1
            lines_hit += ran
            branches_total += len(branches)
            branches_hit += sum(1 for count in branches if count > 0)
            where = f"{name}:{number}: {text}"
            if not ran:
                failures.append(f"{where}\n    line never run")
            untaken = sum(1 for count in branches if count == 0)
            if untaken == 0:
                continue
            if (name, text) in named:
                used.add((name, text))
                print(f"unreachable: {where}\n    {untaken} branch(es): "
                      f"{named[(name, text)]}")
            else:
                failures.append(f"{where}\n    {untaken} of {len(branches)} "
                                "branch(es) never taken, and not named in "
                                f"{list_path}")
    for (name, text) in sorted(set(named) - used):
        # Another gcc may see no branch there at all: worth a look, no more.
        print(f"note: {list_path} names {name}: {text}, "
              "which has no untaken branch in this build")
    print(f"lines: {lines_hit} of {lines_total} run; "
          f"branches: {branches_hit} of {branches_total} taken, "
          f"{branches_total - branches_hit} untaken")
    if failures:
        print("\n".join(["coverage gaps:"] + failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
