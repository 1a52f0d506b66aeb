#!/usr/bin/env python3
"""The JSON of `vantor diff` and `vantor --export` against data/vantor.schema.json,
their CSV parsed back to the same records, and docs/diff.md's list of the changes
between the two large samples.

Usage: check_machine_output.py VANTOR SOURCE_DIR
Exit status 0 when all holds, 1 with what failed, 77 without python3-jsonschema.
"""

import csv
import io
import json
import os
import subprocess
import sys
import tempfile

try:
    import jsonschema
except ImportError:
    print('python3-jsonschema is not installed: skipped')
    sys.exit(77)

VANTOR, SOURCE = sys.argv[1], sys.argv[2]
EXAMPLES = os.path.abspath(os.path.join(SOURCE, 'examples'))
with open(os.path.join(SOURCE, 'data', 'vantor.schema.json'), encoding='utf-8') as f:
    SCHEMA = json.load(f)
failures = []


def run(args):
    r = subprocess.run([VANTOR] + args, capture_output=True)
    if r.returncode != 0:
        failures.append('%s: status %d: %s' % (' '.join(args), r.returncode, r.stderr.decode()))
    return r.stdout


def definition_schema(definition):
    """One definition of the schema, alone: the whole output it names."""
    return {'$schema': SCHEMA['$schema'], '$defs': SCHEMA['$defs'], '$ref': '#/$defs/' + definition}


def valid(what, data, definition):
    try:
        jsonschema.Draft202012Validator(definition_schema(definition)).validate(data)
        return True
    except jsonschema.ValidationError as e:
        failures.append('%s: against %s: %s' % (what, definition, e.message))
        return False


def check(what, args, definition):
    """The JSON is valid against its own definition; the CSV, read back as UTF-8 by the
    csv module, holds the same records, field for field (null as an empty field)."""
    data = json.loads(run(args + ['--format', 'json']).decode('utf-8'))
    if not valid(what, data, definition):
        return
    rows = list(csv.reader(io.StringIO(run(args + ['--format', 'csv']).decode('utf-8'), newline='')))
    header, rows = rows[0], rows[1:]
    as_text = [[('' if v is None else str(v)) for v in r.values()] for r in data]
    if header != (list(data[0].keys()) if data else header) or rows != as_text:
        failures.append('%s: the CSV does not hold the records of the JSON' % what)
    return data


# Every definition's own examples hold, each against it alone.
for name, definition in SCHEMA['$defs'].items():
    for example in definition.get('examples', []):
        valid('the example of ' + name, example, name)


def kinds_of(records):
    return {r['kind'] for r in records}


ALL_KINDS = set(SCHEMA['$defs']['change_kind']['enum'])


large, large_next = os.path.join(EXAMPLES, 'large'), os.path.join(EXAMPLES, 'large-next')
demo, demo_box = os.path.join(EXAMPLES, 'demo'), os.path.join(EXAMPLES, 'demo-box')
# The second large sample holds a change of every kind but a changed report; the
# starbases (keyed by their record number), the empires (by their number) and the
# reports (one gone) can only grow or shrink at once, so their new and gone are seen
# one in each direction.
forward = check('diff large large-next', ['diff', large, large_next], 'changes')
if kinds_of(forward) != ALL_KINDS - {'starbase_gone', 'empire_new', 'report_new', 'report_changed'}:
    failures.append('large -> large-next: kinds %s' % sorted(kinds_of(forward)))
backward = check('diff large-next large', ['diff', large_next, large], 'changes')
if not {'starbase_gone', 'empire_new', 'planet_lost', 'planet_won', 'report_new'} <= kinds_of(backward):
    failures.append('large-next -> large: kinds %s' % sorted(kinds_of(backward)))
if check('diff demo demo-box', ['diff', demo, demo_box], 'changes') != []:
    failures.append('demo and demo-box are the same turn in two listing styles')
check('diff demo large', ['diff', '--any', demo, large], 'changes')
with tempfile.TemporaryDirectory() as history:
    os.symlink(large_next, os.path.join(history, '2689'))
    os.symlink(large, os.path.join(history, '2688'))
    turns = dict(old_folder=os.path.join(history, '2688'), old_year=2688, old_turn=57,
                 new_folder=os.path.join(history, '2689'), new_year=2689, new_turn=58)
    if check('diff HISTORY', ['diff', history], 'history_changes') != [dict(r, **turns) for r in forward]:
        failures.append('the history of the two large turns is not their diff')
for table in ('fleets', 'starbases', 'planets', 'empires', 'reports'):
    for turn in (demo, large_next):
        check('export %s of %s' % (table, os.path.basename(turn)), ['--dir', turn, '--export', table], table)


def edited_copy(sample, folder, edits):
    """A sample turn copied, each file with these bytes replaced."""
    os.makedirs(folder)
    for name in ('empire.txt', 'planet.txt', 'report.txt', 'colors.cfg'):
        with open(os.path.join(sample, name), 'rb') as f:
            data = f.read()
        for old, new in edits:
            data = data.replace(old, new)
        with open(os.path.join(folder, name), 'wb') as f:
            f.write(data)


with tempfile.TemporaryDirectory() as work:
    # A report's text changed and one added: the report kinds the large samples lack.
    edited = os.path.join(work, 'edited')
    edited_copy(demo, edited, [(b'staging sector south', b'staging sector north'),
                               (b'Fleet report, 5th', b'Message from Vexhold, Solar System (3,3)\r\n'
                                                      b' - Welcome to the\r\n -   council.\r\n\r\nFleet report, 5th')])
    reports = check('diff demo edited', ['diff', demo, edited], 'changes') or []
    if kinds_of(reports) != {'report_new', 'report_changed'}:
        failures.append('demo -> edited: kinds %s' % sorted(kinds_of(reports)))
    # An accented name (0x90, E acute in code page 437): UTF-8 by default, the byte itself
    # with --encoding cp437, in CSV and text alike.
    accented = os.path.join(work, 'accented')
    edited_copy(demo, accented, [(b'Ysolde                #8      112', b'Ysold\x90                #8      120')])
    for args in (['--dir', accented, '--export', 'planets'], ['diff', demo, accented]):
        utf8, raw = run(args), run(args + ['--encoding', 'cp437'])
        if 'Ysold\u00c9' not in utf8.decode('utf-8') or b'Ysold\x90' not in raw:
            failures.append('%s: not UTF-8 by default, or not the raw byte with --encoding cp437' % ' '.join(args))

# The standings of the five-turn history, each record against its definition.
check('standings of the history', ['standings', os.path.join(SOURCE, 'examples', 'history')], 'standings')

# docs/diff.md lists what the diff of the two large samples prints, as it prints it.
with open(os.path.join(SOURCE, 'docs', 'diff.md'), encoding='utf-8') as f:
    page = f.read()
listed = page.split('`vantor diff examples/large examples/large-next` prints every', 1)[-1]
listed = listed.split('```\n', 1)[-1].split('```', 1)[0]
if run(['diff', large, large_next]).decode('utf-8') != listed:
    failures.append("docs/diff.md's list of the changes between the two large samples is not what vantor diff prints")

for f in failures:
    print('FAILED:', f)
sys.exit(1 if failures else 0)
