#!/usr/bin/env python3
"""Prints the benchmark's table (markdown) from the control's results folder (argv[1],
written by measure-polyedit.sh) and the peers' (argv[2], written by their bench.sh).

Instruction counts are callgrind's for the workload section alone (the dump between the
two CALLGRIND_DUMP_STATS_AT requests), run 1; times are the in-process section times,
medians over the pinned native runs; peak memory is the median maximum resident set size.
A workload whose run failed or is missing shows a dash."""
import glob, os, re, statistics, sys

OURS, PEERS_DIR = sys.argv[1], sys.argv[2]
PEERS = [('qplaintextedit', 'QPlainTextEdit'), ('qscintilla', 'QScintilla')]
KEYS, STEPS, SEARCHES = 2000, 100, 200

# (label, polyedit workload, peer workload, divisor, unit, target ratio or None)
ROWS = [
    ('W1 typing, own redisplay', 'W1', 'W1', KEYS, 'Ir/key', 1 / 20),
    ('W1 typing, full repaint each key', 'W1f', 'W1', KEYS, 'Ir/key', 1 / 5),
    ('W2 load 60 KB, paint once', 'W2', 'W2', 1, 'Ir', 1 / 5),
    ('W3 thumb step + full repaint', 'W3', 'W3', STEPS, 'Ir/step', 1 / 5),
    ('W4 search (not found)', 'W4', 'W4', SEARCHES, 'Ir/search', 1 / 2),
]


def grab(path, pattern):
    try:
        m = re.search(pattern, open(path).read(), re.M)
    except OSError:
        return None
    return m.group(1) if m else None


def folder(name):
    return OURS if name == 'polyedit' else PEERS_DIR


def section_ir(name, w):
    """Ir of the workload section, or None when the run failed."""
    base = f'{folder(name)}/cg/{name}.{w}.1'
    if grab(base + '.stdout', r'(workload=\S+ (check=ok )?section_ms=)') is None or \
            grab(base + '.stdout', r'(check=failed)'):
        return None
    total = grab(base + '.out.2', r'^totals: (\d+)')
    return int(total) if total else None


def timed(name, w):
    """(median section ms, min, max, median peak RSS MiB, median pixels) or None."""
    ms, rss, px = [], [], []
    for f in glob.glob(f'{folder(name)}/time/{name}.{w}.*.time'):
        out = f[:-5] + '.stdout'
        sect = grab(out, r'section_ms=(\S+)')
        kb = grab(f, r'Maximum resident set size \(kbytes\): (\d+)')
        if sect is None or kb is None or grab(out, r'(check=failed)'):
            return None
        ms.append(float(sect))
        rss.append(int(kb) / 1024)
        px.append(int(grab(out, r'pixels=(\d+)') or 0))
    if not ms:
        return None
    return statistics.median(ms), min(ms), max(ms), statistics.median(rss), statistics.median(px)


def fmt_ir(x):
    if x is None:
        return '—'
    return f'{x / 1e6:,.2f} M' if x >= 1e5 else f'{x / 1e3:,.1f} k'


def fmt_ratio(x):
    return '—' if x is None else (f'1/{1 / x:,.1f}' if x < 1 else f'{x:,.2f}×')


def per(x, d):
    return None if x is None else x / d


def verdict(ratio, target):
    if ratio is None or target is None:
        return '—'
    return 'yes' if ratio <= target else 'no'


def ir_table():
    print('| workload | unit | POLYEDIT | ' + ' | '.join(p[1] for p in PEERS) +
          ' | POLYEDIT ÷ better peer | target | met |')
    print('|---|---|---:|---:|---:|---:|---:|:-:|')
    for label, ours, theirs, d, unit, target in ROWS:
        mine = per(section_ir('polyedit', ours), d)
        peers = [per(section_ir(p, theirs), d) for p, _ in PEERS]
        known = [x for x in peers if x is not None]
        ratio = mine / min(known) if mine is not None and known else None
        print(f'| {label} | {unit} | {fmt_ir(mine)} | ' + ' | '.join(fmt_ir(x) for x in peers) +
              f' | {fmt_ratio(ratio)} | ≤ {fmt_ratio(target)} | {verdict(ratio, target)} |')


def typing_and_memory():
    small, large = per(section_ir('polyedit', 'W1s'), KEYS), per(section_ir('polyedit', 'W1'), KEYS)
    growth = large / small if small and large is not None else None
    print(f'\nTyping cost, own redisplay: {fmt_ir(small)} per key at 1 KB (W1s), {fmt_ir(large)} '
          f'at 60 KB (W1); 60 KB ÷ 1 KB = {"—" if growth is None else f"{growth:.2f}"} '
          f'(target ≤ 1.10: {"—" if growth is None else ("yes" if growth <= 1.10 else "no")}).')
    for w, what in (('W1', 'own redisplay'), ('W1f', 'full repaint each key')):
        t = timed('polyedit', w)
        print(f'Pixels written per keystroke, {what}: '
              f'{"—" if t is None else f"{t[4] / KEYS:,.0f}"}.')
    peaks = {}
    for name in ['polyedit'] + [p for p, _ in PEERS]:
        ws = ['W0e', 'W0', 'W1', 'W2', 'W3', 'W4'] + (['W1f', 'W1s'] if name == 'polyedit' else [])
        got = [t[3] for t in (timed(name, w) for w in ws) if t]
        peaks[name] = max(got) if got else None
    known = [peaks[p] for p, _ in PEERS if peaks[p]]
    ratio = peaks['polyedit'] / min(known) if peaks['polyedit'] and known else None
    print('Peak memory (largest median over the workloads): POLYEDIT ' +
          ('—' if not peaks['polyedit'] else f'{peaks["polyedit"]:.1f} MiB') + ', ' +
          ', '.join(f'{label} {peaks[p]:.1f} MiB' if peaks[p] else f'{label} —'
                    for p, label in PEERS) +
          f'; ratio to the smaller {fmt_ratio(ratio)} (target ≤ 1/4: {verdict(ratio, 0.25)}).')


def native_table():
    print('\nNative, pinned: median section time (min–max) per unit, in microseconds.\n')
    print('| workload | POLYEDIT | ' + ' | '.join(p[1] for p in PEERS) + ' | POLYEDIT ÷ better peer |')
    print('|---|---:|---:|---:|---:|')
    for label, ours, theirs, d, unit, _ in ROWS + [('W1s typing at 1 KB', 'W1s', None, KEYS, '', None)]:
        cells, values = [], []
        for name, w in [('polyedit', ours)] + [(p, theirs) for p, _ in PEERS]:
            t = timed(name, w) if w else None
            values.append(None if t is None else t[0] * 1000 / d)
            cells.append('—' if t is None else
                         f'{t[0] * 1000 / d:,.1f} ({t[1] * 1000 / d:,.1f}–{t[2] * 1000 / d:,.1f})')
        known = [v for v in values[1:] if v is not None]
        ratio = values[0] / min(known) if values[0] is not None and known else None
        print(f'| {label} | ' + ' | '.join(cells) + f' | {fmt_ratio(ratio)} |')


print('Instructions of the workload section (callgrind), per unit.\n')
ir_table()
typing_and_memory()
native_table()
