#!/usr/bin/env python3
"""Prints the tables of a benchmark run.

    summary.py <results.tsv> <figures.log>

results.tsv: task variant who round wall_s cpu_s peak_kb, one timed run a line.
figures.log: the lines tarnel_bench printed ("name key=value ...").
Ratios are peer / ours of runs made in the same round, so a slow minute of the
machine slows both sides of a ratio alike; the median over rounds is shown
with the lowest and highest.
"""
import sys
from collections import defaultdict
from statistics import median


def read_results(path):
    runs = defaultdict(dict)  # (task, variant) -> who -> round -> (wall, cpu, peak)
    order = []
    with open(path) as f:
        for line in f:
            task, variant, who, rnd, wall, cpu, peak = line.rstrip("\n").split("\t")
            key = (task, variant)
            if key not in order:
                order.append(key)
            runs[key].setdefault(who, {})[int(rnd)] = (float(wall), float(cpu), int(peak))
    return runs, order


def read_figures(path):
    figures = defaultdict(list)  # (task, variant) -> [dict of figures]
    with open(path) as f:
        for line in f:
            parts = line.split()
            if not parts or "=" in parts[0]:
                continue
            values = dict(p.split("=", 1) for p in parts[1:] if "=" in p)
            name = parts[0]
            if name == "compare":
                key = ("compare", "action" + values["action"])
            elif name == "sort":
                key = ("sort", "mode" + values["mode"])
            elif name == "affix":
                key = ("affix", "pre+suf")
            elif name == "window-compare":
                key = ("window", "compare" + values["action"])
            elif name == "window-sort":
                key = ("window", "sort" + values["mode"])
            elif name == "window-affix":
                key = ("window", "affix")
            elif name in ("window-tools", "window-typing", "window-long"):
                key = (name[len("window-"):], values.get("lines", values.get("lines_in", "")))
            elif name.startswith("window-open-"):
                key = ("window", name[len("window-"):])
            elif name in ("listarea", "listarea-large", "listarea-paste-text"):
                key = ("listarea", name)
            else:
                continue
            figures[key].append(values)
    return figures


def spread(values, fmt="{:.2f}"):
    values = sorted(values)
    if len(values) == 1:
        return fmt.format(values[0])
    return (fmt + " [" + fmt + "-" + fmt + "]").format(median(values), values[0], values[-1])


def main():
    runs, order = read_results(sys.argv[1])
    figures = read_figures(sys.argv[2])

    print("Wall and CPU time are medians over rounds (seconds); peak is the largest resident")
    print("size of one process (for a pipeline, its largest process). Ratios: peer / ours in")
    print("the same round, median [lowest-highest]; above 1 means ours is faster. ours: the")
    print("command line, the whole process; engine: the tool alone inside tarnel_bench.")
    header = "{:<8} {:<9} {:<16} {:>7} {:>7} {:>8}   {:<22} {:<22}".format(
        "task", "variant", "who", "wall", "cpu", "peak MB", "wall ratio", "cpu ratio")
    print(header)
    print("-" * len(header))
    for key in order:
        task, variant = key
        if task == "window":
            continue
        by_who = runs[key]
        ours = by_who.get("ours", {})
        for who, rounds in by_who.items():
            walls = [r[0] for r in rounds.values()]
            cpus = [r[1] for r in rounds.values()]
            peak = max(r[2] for r in rounds.values()) / 1024
            wall_ratio = cpu_ratio = ""
            if who != "ours":
                common = [n for n in rounds if n in ours]
                # A run shorter than the clock's 10 ms reads 0: no ratio from it.
                timed = [n for n in common if ours[n][0] > 0]
                if timed:
                    wall_ratio = spread([rounds[n][0] / ours[n][0] for n in timed])
                if common:
                    cpu_ratio = spread([rounds[n][1] / max(ours[n][1], 0.01) for n in common])
            print("{:<8} {:<9} {:<16} {:>7.2f} {:>7.2f} {:>8.0f}   {:<22} {:<22}".format(
                task, variant, who, median(walls), median(cpus), peak, wall_ratio, cpu_ratio))

    inner = [(k, v) for k, v in figures.items() if k[0] in ("compare", "sort", "affix")]
    if inner:
        print()
        print("Ours inside the process (medians, seconds; CPU time of all threads in brackets):")
        print("reading the files, the tool itself, writing the result.")
        print("{:<8} {:<9} {:>15} {:>15} {:>15} {:>12} {:>10}".format(
            "task", "variant", "read", "compute", "write", "lines/s", "lines out"))
        for (task, variant), runs_ in inner:
            def part(name):
                return "{:.3f} ({:.3f})".format(median(float(r[name + "_s"]) for r in runs_),
                                                median(float(r[name + "_cpu_s"]) for r in runs_))
            rate = median(float(r["compute_lines_per_s"]) for r in runs_)
            print("{:<8} {:<9} {:>15} {:>15} {:>15} {:>12,.0f} {:>10}".format(
                task, variant, part("read"), part("compute"), part("write"), rate,
                runs_[0]["lines_out"]))

    windows = [(k, v) for k, v in figures.items()
               if k[0] == "window" and not k[1].startswith("open-")]
    if windows:
        print()
        print("Whole commands through the window (TForm1 offscreen; medians, seconds, CPU time")
        print("in brackets). Each list is opened through its \"Abrir\" button; the command is")
        print("the click and the events it queued (layout, paint); then the same command again")
        print("part by part into the emptied result area, and the first open part by part.")
        for (task, variant), runs_ in windows:
            def part(name):
                wall = median(float(r[name + "_s"]) for r in runs_)
                cpu = median(float(r[name + "_cpu_s"]) for r in runs_)
                return wall, cpu
            command = part("command")
            print("  {}: {} lines in, {} out; command {:.2f} ({:.2f}), {} paints of the result;"
                  .format(variant, runs_[0]["lines_in"], runs_[0]["lines_out"], command[0],
                          command[1], runs_[0]["command_paints"]))
            print("    peak at the command's end {:.0f} MB = {:.2f}x the {:.0f} MB open "
                  "(window alone {:.0f} MB)".format(
                      median(float(r["command_peak_kb"]) for r in runs_) / 1024,
                      median(float(r["memory_ratio"]) for r in runs_),
                      float(runs_[0]["bytes_open"]) / (1 << 20),
                      median(float(r["startup_kb"]) for r in runs_) / 1024))
            rows = [("open list 1 (click + events)", "open1"),
                    ("open list 2 (click + events)", "open2"),
                    ("  read the file", "open_read_file"), ("  fill the area", "open_fill"),
                    ("  events after the fill", "open_events"),
                    ("click", "click"), ("events after the click", "click_events"),
                    ("read widgets", "read_widgets"), ("compute", "compute"),
                    ("fill widget", "fill_widget"),
                    ("events after the fill", "fill_events")]
            command_parts = ("read_widgets", "compute", "fill_widget", "fill_events")
            parts_total = sum(part(n)[0] for n in command_parts)
            for label, name in rows:
                if name + "_s" not in runs_[0]:
                    continue
                wall, cpu = part(name)
                share = ""
                if name in command_parts:
                    share = "{:4.0f}% of the parts".format(100 * wall / parts_total)
                print("    {:<30} {:>7.3f} ({:>6.3f})  {}".format(label, wall, cpu, share))

    large = figures.get(("window", "open-large"))
    if large:
        print()
        print("A large file opened through \"Abrir\" (medians [lowest-highest]):")
        for figure in large[0]:
            if figure.endswith("_cpu_s") or figure == "round":
                continue
            values = [float(r[figure]) for r in large if figure in r]
            print("  {:<28} {}".format(figure, spread(values, "{:.4g}")))

    for task, title in (("tools", "Each list tool of the context menu, from the pick to the repaint"),
                        ("typing", "Typing into a list right after its open, and into a result"),
                        ("long", "Long commands: progress box, longest time without a paint, cancel")):
        for (kind, lines), runs_ in figures.items():
            if kind != task:
                continue
            print()
            print("{} ({} lines; medians [lowest-highest]; seconds unless the name says ms;".format(
                title, lines))
            print("-1: no progress box, or no cancel because the command ended first):")
            for figure in runs_[0]:
                if figure.endswith("_cpu_s") or figure == "round":
                    continue
                values = [float(r[figure]) for r in runs_ if figure in r]
                print("  {:<48} {}".format(figure, spread(values, "{:.4g}")))

    goals(runs, figures)

    areas = [(k, v) for k, v in figures.items() if k[0] == "listarea"]
    for (task, name), runs_ in areas:
        print()
        print("The list area alone ({}; medians [lowest-highest] over rounds; seconds unless".format(
            name))
        print("the name says ms or mb; each step includes the paint it queued):")
        for figure in runs_[0]:
            if figure.endswith("_cpu_s") or figure == "round":
                continue
            values = [float(r[figure]) for r in runs_ if figure in r]
            print("  {:<28} {}".format(figure, spread(values, "{:.4g}")))


def goals(runs, figures):
    """Every figure with its goal: the window's own times (the click or open and
    the paint it queued) against the peers' whole processes in the same round."""
    rows = []

    def values(key, name, scale=1.0):
        return [float(r[name]) * scale for r in figures.get(key, []) if name in r]

    def time_row(label, samples, limit, unit="s", cpu=()):
        if samples:
            rows.append((label, "<= {:g} {}".format(limit, unit), samples, "{:.3g}",
                         median(samples) <= limit, median(cpu) if cpu else None))

    def ratio_row(label, key, peer_key, peer, limit, strictly=False):
        ours = {int(r["round"]): float(r["command_s"]) for r in figures.get(key, [])
                if "round" in r}
        theirs = runs.get(peer_key, {}).get(peer, {})
        samples = [theirs[n][0] / ours[n] for n in ours if n in theirs and ours[n] > 0]
        if samples:
            m = median(samples)
            rows.append((label, ("> {:g}x" if strictly else ">= {:g}x").format(limit), samples,
                         "{:.2f}", m > limit if strictly else m >= limit, None))

    opens, opens_cpu = [], []
    for variant in ("compare0", "compare1", "compare2", "compare3", "sort0", "sort1", "affix"):
        for name in ("open1", "open2") if variant == "compare0" else ("open1",):
            opens += values(("window", variant), name + "_s")
            opens_cpu += values(("window", variant), name + "_cpu_s")
    time_row("open a 1M-line file", opens, 0.5, cpu=opens_cpu)

    def command_row(label, variant, limit):
        key = ("window", variant)
        time_row(label, values(key, "command_s"), limit, cpu=values(key, "command_cpu_s"))

    for action in range(4):
        key = ("window", "compare{}".format(action))
        command_row("Extraer, action {}".format(action), key[1], 0.9)
        ratio_row("  Python casefold set / ours", key, ("compare", "action{}".format(action)),
                  "python-casefold", 3)
        first = {int(r["round"]): float(r["command_s"]) for r in figures.get(key, []) if "round" in r}
        again = {int(r["round"]): float(r["command_again_s"]) for r in figures.get(key, [])
                 if "round" in r}
        samples = [first[n] / again[n] for n in first if n in again and again[n] > 0]
        if samples:
            rows.append(("  first Extraer after the open / the second", "<= 1.1x", samples,
                         "{:.2f}", median(samples) <= 1.1, None))
    command_row("Ordenar, plain", "sort0", 1.5)
    ratio_row("  GNU sort es_ES / ours", ("window", "sort0"), ("sort", "mode0"), "gnu-sort", 1,
              strictly=True)
    command_row("Ordenar, reversed", "sort1", 1.8)
    ratio_row("  rev | sort | rev / ours", ("window", "sort1"), ("sort", "mode1"),
              "rev-sort-rev", 3)
    command_row("Procesar", "affix", 0.4)
    for task in ("compare-mixed", "compare-words"):
        for variant, by_who in sorted((k[1], v) for k, v in runs.items() if k[0] == task):
            ours = by_who.get("ours", {})
            peer = by_who.get("python-casefold", {})
            samples = [peer[n][0] / ours[n][0] for n in ours if n in peer and ours[n][0] > 0]
            if samples:
                rows.append(("{} {}: Python casefold / ours".format(task, variant), ">= 3x",
                             samples, "{:.2f}", median(samples) >= 3, None))
    for variant, by_who in sorted((k[1], v) for k, v in runs.items() if k[0] == "scale"):
        small, long_ = by_who.get("small", {}), by_who.get("long", {})
        rounds = [n for n in long_ if n in small]
        for column, label in ((0, "wall"), (1, "cpu")):
            samples = [long_[n][column] / small[n][column] for n in rounds if small[n][column] > 0]
            if samples:
                rows.append(("scale {}: long / short lists ({})".format(variant, label), "<= 12x",
                             samples, "{:.2f}", median(samples) <= 12, None))
    mixed = runs.get(("compare-mixed", "mixed"), {}).get("ours", {})
    plain = runs.get(("compare-mixed", "plain"), {}).get("ours", {})
    samples = [mixed[n][1] / plain[n][1] for n in mixed if n in plain and plain[n][1] > 0]
    if samples:
        rows.append(("compare-mixed: mixed / plain lists (cpu)", "<= 1.15x", samples, "{:.2f}",
                     median(samples) <= 1.15, None))
    for (kind, lines), runs_ in sorted(figures.items()):
        if kind == "tools":
            for figure in runs_[0]:
                if figure.endswith("_s") and not figure.endswith(("_cpu_s", "_undo_s")) \
                        and figure != "open_s":
                    name = figure[:-2]
                    time_row("tool {} ({} lines)".format(name, lines), values((kind, lines), figure),
                             1.0, cpu=values((kind, lines), name + "_cpu_s"))
        elif kind == "typing":
            first_limit = 16 if int(lines) <= 1000000 else 50
            time_row("first key after the open ({} lines)".format(lines),
                     values((kind, lines), "first_key_ms"), first_limit, "ms")
            for name in ("list1_key_ms", "list1_enter_ms", "list1_key_max_ms", "result_first_key_ms",
                         "result_key_ms", "result_enter_ms", "result_key_max_ms"):
                time_row("typing, {} ({} lines, counts shown)".format(name, lines),
                         values((kind, lines), name), 16, "ms")
        elif kind == "long":
            for figure in runs_[0]:
                if figure.endswith("_box_s"):
                    name = figure[:-len("_box_s")]
                    boxes = values((kind, lines), figure)
                    ended = values((kind, lines), name + "_s")
                    # A command that ended within the second needs no box.
                    rows.append(("{} ({} lines): progress box".format(name, lines), "<= 1 s",
                                 [b if b >= 0 else e for b, e in zip(boxes, ended)], "{:.3g}",
                                 all((0 <= b <= 1) or (b < 0 and e <= 1)
                                     for b, e in zip(boxes, ended)), None))
                    time_row("  longest without a paint", values((kind, lines),
                             name + "_longest_without_paint_s"), 0.25)
                    cancels = [c for c in values((kind, lines), name + "_cancel_s") if c >= 0]
                    time_row("  cancel to the end", cancels, 0.5)
    area = ("listarea", "listarea")
    time_row("paste 1M lines", values(area, "paste_s"), 2, cpu=values(area, "paste_cpu_s"))
    time_row("key press, letter (median of 9 places)", values(area, "key_ms"), 16, "ms")
    time_row("key press, Enter (median of 9 places)", values(area, "enter_ms"), 16, "ms")
    time_row("key press, slowest of 18", values(area, "key_max_ms"), 16, "ms")
    memory = [float(r["memory_ratio"]) for r in figures.get(("window", "compare3"), [])]
    if memory:
        rows.append(("peak memory / bytes open (2 lists + result)", "<= 6x", memory, "{:.2f}",
                     median(memory) <= 6, None))
    for encoding in ("windows-1252", "utf-16"):
        key = ("window", "open-" + encoding)
        time_row("open a 1M-line {} file".format(encoding), values(key, "open_s"), 0.5,
                 cpu=values(key, "open_cpu_s"))
    iconv = runs.get(("encodings", "sort-1252"), {})
    ours = iconv.get("ours", {})
    peer = iconv.get("iconv-sort-iconv", {})
    samples = [peer[n][0] / ours[n][0] for n in ours if n in peer and ours[n][0] > 0]
    if samples:
        rows.append(("sort Windows-1252: iconv|sort|iconv / ours", ">= 2x", samples, "{:.2f}",
                     median(samples) >= 2, None))
    large = figures.get(("window", "open-large"), [])
    if large:
        gaps = [float(r["longest_without_paint_s"]) for r in large]
        label = "{:.0f} MB open: longest without a repaint".format(
            float(large[0]["bytes"]) / (1 << 20))
        rows.append((label, "<= 1 s", gaps, "{:.3g}", median(gaps) <= 1, None))
        shown = [float(r["progress_paints"]) for r in large]
        refused = [float(r["refused"]) for r in large]
        rows.append(("  progress dialog paints (or refused)", "> 0", [
            p if not f else float("inf") for p, f in zip(shown, refused)], "{:.0f}",
            min(shown) > 0 or min(refused) > 0, None))
    if not rows:
        return
    print()
    print("Goals (medians [lowest-highest] over rounds; window times are the click or the")
    print("open with the paint it queued; ratios are the peer's whole process from a shell")
    print("over our window command in the same round; cpu: median CPU time of all threads,")
    print("which a busy machine disturbs less than the wall time):")
    print("  {:<44} {:>8}  {:<28} {:<4} {}".format("figure", "goal", "median [range]", "met", "cpu"))
    for label, goal, samples, fmt, met, cpu in rows:
        print("  {:<44} {:>8}  {:<28} {:<4} {}".format(
            label, goal, spread(samples, fmt), "yes" if met else "NO",
            "" if cpu is None else "{:.3g}".format(cpu)))


main()
