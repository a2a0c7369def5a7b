#!/usr/bin/env python3
"""The sources in layers: every include points down the list below, never up or sideways into a
room above, and no files include each other in a loop (a header and its .cpp count as one).
A page does not include another page.

    app/ > pages/, trend/ > widgets/ > device/ > link/ > protocol/      (sim/ uses protocol/ only)

tests/, bench/, fuzz/ and tools/ may use anything. Usage: layers_check.py SOURCE-ROOT
Prints each offence and exits 1 when there is any."""
import os
import re
import sys

LEVEL = {"protocol": 0, "link": 1, "device": 2, "widgets": 3, "pages": 4, "trend": 4, "app": 5}
FREE = {"tests", "bench", "fuzz", "tools"}
PAGE_SHARED = {"pages/page", "pages/connectionguard"}  # what every page builds on
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def main(root):
    files = {}
    for folder in list(LEVEL) + ["sim"]:
        for base, _, names in os.walk(os.path.join(root, folder)):
            for name in names:
                if name.endswith((".h", ".cpp")):
                    path = os.path.relpath(os.path.join(base, name), root)
                    with open(os.path.join(root, path), encoding="utf-8") as f:
                        files[path] = INCLUDE.findall(f.read())

    def resolve(src, inc):
        for cand in (inc, os.path.normpath(os.path.join(os.path.dirname(src), inc))):
            if cand in files or os.path.isfile(os.path.join(root, cand)):
                return cand
        return None

    unit = lambda p: os.path.splitext(p)[0]
    room = lambda p: p.split(os.sep)[0]
    offences, graph = [], {}
    for src, incs in sorted(files.items()):
        for inc in incs:
            dst = resolve(src, inc)
            if not dst:
                continue
            if room(dst) in FREE:
                offences.append("%s includes %s (a test's or tool's file)" % (src, dst))
                continue
            graph.setdefault(unit(src), set()).add(unit(dst))
            if room(src) == "sim":
                if room(dst) not in ("sim", "protocol"):
                    offences.append("%s includes %s (the simulator uses protocol/ only)" % (src, dst))
            elif room(dst) not in LEVEL:
                offences.append("%s includes %s (outside the layers)" % (src, dst))
            elif room(dst) != room(src) and LEVEL[room(dst)] >= LEVEL[room(src)]:
                offences.append("%s includes %s (points up or sideways)" % (src, dst))
            elif (room(src) == "pages" and room(dst) == "pages" and unit(src) != unit(dst)
                  and unit(dst) not in PAGE_SHARED):
                offences.append("%s includes %s (a page includes another page)" % (src, dst))

    # Loops: strongly connected parts of the graph of units, found without recursion.
    index, low, on, stack, order = {}, {}, set(), [], [0]
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph.get(start, ()))))]
        index[start] = low[start] = order[0]; order[0] += 1
        stack.append(start); on.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child == node:
                    continue
                if child not in index:
                    index[child] = low[child] = order[0]; order[0] += 1
                    stack.append(child); on.add(child)
                    work.append((child, iter(sorted(graph.get(child, ())))))
                elif child in on:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                part = []
                while True:
                    member = stack.pop(); on.discard(member); part.append(member)
                    if member == node:
                        break
                if len(part) > 1:
                    offences.append("include loop: " + " <-> ".join(sorted(part)))

    for offence in offences:
        print(offence)
    print("%d files checked, %d offences" % (len(files), len(offences)))
    return 1 if offences else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
