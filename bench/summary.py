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
            elif name in ("listarea", "listarea-large"):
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
                if common:
                    wall_ratio = spread([rounds[n][0] / ours[n][0] for n in common])
                    cpu_ratio = spread([rounds[n][1] / max(ours[n][1], 0.01) for n in common])
            print("{:<8} {:<9} {:<16} {:>7.2f} {:>7.2f} {:>8.0f}   {:<22} {:<22}".format(
                task, variant, who, median(walls), median(cpus), peak, wall_ratio, cpu_ratio))

    inner = [(k, v) for k, v in figures.items() if k[0] not in ("window", "listarea")]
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

    windows = [(k, v) for k, v in figures.items() if k[0] == "window"]
    if windows:
        print()
        print("Whole commands through the window (TForm1 offscreen; medians, seconds, CPU time")
        print("in brackets). The command is the click and the events it queued (layout, paint);")
        print("then the same command again part by part into the emptied result area.")
        for (task, variant), runs_ in windows:
            def part(name):
                wall = median(float(r[name + "_s"]) for r in runs_)
                cpu = median(float(r[name + "_cpu_s"]) for r in runs_)
                return wall, cpu
            peak = max(r[2] for r in runs[(task, variant)]["ours"].values()) / 1024
            command = part("command")
            print("  {}: {} lines in, {} out; command {:.2f} ({:.2f}); peak {:.0f} MB".format(
                variant, runs_[0]["lines_in"], runs_[0]["lines_out"], command[0], command[1],
                peak))
            rows = [("click", "click"), ("events after the click", "click_events"),
                    ("read widgets", "read_widgets"), ("compute", "compute"),
                    ("fill widget", "fill_widget"),
                    ("events after the fill", "fill_events"),
                    ("(before) fill the input areas", "fill_inputs")]
            parts_total = sum(part(n)[0] for n in
                              ("read_widgets", "compute", "fill_widget", "fill_events"))
            for label, name in rows:
                wall, cpu = part(name)
                share = ""
                if name in ("read_widgets", "compute", "fill_widget", "fill_events"):
                    share = "{:4.0f}% of the parts".format(100 * wall / parts_total)
                print("    {:<30} {:>7.2f} ({:>6.2f})  {}".format(label, wall, cpu, share))

    areas = [(k, v) for k, v in figures.items() if k[0] == "listarea"]
    for (task, name), runs_ in areas:
        print()
        print("The list area alone ({}; medians [lowest-highest] over rounds; seconds unless".format(
            name))
        print("the name says ms or mb; each step includes the paint it queued):")
        for figure in runs_[0]:
            if figure.endswith("_cpu_s"):
                continue
            values = [float(r[figure]) for r in runs_ if figure in r]
            print("  {:<28} {}".format(figure, spread(values, "{:.4g}")))


main()
