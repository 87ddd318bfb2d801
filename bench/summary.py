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
    print("the same round, median [lowest-highest]; above 1 means ours is faster.")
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

    inner = [(k, v) for k, v in figures.items() if k[0] != "window"]
    if inner:
        print()
        print("Ours inside the process (medians, seconds): reading the files, the tool itself,")
        print("writing the result.")
        print("{:<8} {:<9} {:>7} {:>9} {:>7} {:>14} {:>10}".format(
            "task", "variant", "read", "compute", "write", "lines/s", "lines out"))
        for (task, variant), runs_ in inner:
            def m(name):
                return median(float(r[name]) for r in runs_)
            print("{:<8} {:<9} {:>7.3f} {:>9.3f} {:>7.3f} {:>14,.0f} {:>10}".format(
                task, variant, m("read_s"), m("compute_s"), m("write_s"),
                m("compute_lines_per_s"), runs_[0]["lines_out"]))

    windows = [(k, v) for k, v in figures.items() if k[0] == "window"]
    if windows:
        print()
        print("Whole commands through the window (TForm1 offscreen; medians, seconds).")
        print("command = click + the events it queued (layout, paint); then the same command")
        print("again part by part into the emptied result area: read widgets, compute, fill")
        print("widget, events. 'inputs' is filling the input areas before the click.")
        print("{:<9} {:>8} {:>8} {:>7} {:>8} {:>8} {:>8} {:>8} {:>8} {:>8}".format(
            "command", "command", "click", "events", "read", "compute", "fill", "events",
            "inputs", "peak MB"))
        for (task, variant), runs_ in windows:
            def m(name):
                return median(float(r[name]) for r in runs_)
            peak = max(r[2] for r in runs[(task, variant)]["ours"].values()) / 1024
            print("{:<9} {:>8.2f} {:>8.2f} {:>7.2f} {:>8.2f} {:>8.2f} {:>8.2f} {:>8.2f} {:>8.2f} {:>8.0f}".format(
                variant, m("command_s"), m("click_s"), m("click_events_s"), m("read_widgets_s"),
                m("compute_s"), m("fill_widget_s"), m("fill_events_s"),
                m("fill_inputs_s") + m("fill_inputs_events_s"), peak))


main()
