#!/usr/bin/env python3
"""The JSON of `vantor diff` and `vantor --export` against data/vantor.schema.json,
their CSV parsed back to the same records, and the README's list of the changes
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


def records_schema(definition):
    return {'$schema': SCHEMA['$schema'], '$defs': SCHEMA['$defs'], 'type': 'array',
            'items': {'$ref': '#/$defs/' + definition}}


def check(what, args, definition):
    """The JSON is valid against its definition and against the whole schema; the CSV
    holds the same records, field for field (null as an empty field)."""
    text = run(args + ['--format', 'json']).decode('utf-8')
    data = json.loads(text)
    for schema in (records_schema(definition), SCHEMA):
        try:
            jsonschema.Draft202012Validator(schema).validate(data)
        except jsonschema.ValidationError as e:
            failures.append('%s: %s' % (what, e.message))
            return
    rows = list(csv.reader(io.StringIO(run(args + ['--format', 'csv']).decode('cp437'), newline='')))
    header, rows = rows[0], rows[1:]
    as_text = [[('' if v is None else str(v)) for v in r.values()] for r in data]
    if header != (list(data[0].keys()) if data else header) or rows != as_text:
        failures.append('%s: the CSV does not hold the records of the JSON' % what)
    return data


def kinds_of(records):
    return {r['kind'] for r in records}


ALL_KINDS = set(SCHEMA['$defs']['change_kind']['enum'])


large, large_next = os.path.join(EXAMPLES, 'large'), os.path.join(EXAMPLES, 'large-next')
demo, demo_box = os.path.join(EXAMPLES, 'demo'), os.path.join(EXAMPLES, 'demo-box')
# The second large sample holds a change of every kind; the starbases (keyed by their
# record number) and the empires (by their number) can only grow or shrink at once,
# so their new and gone are seen one in each direction.
forward = check('diff large large-next', ['diff', large, large_next], 'change')
if kinds_of(forward) != ALL_KINDS - {'starbase_gone', 'empire_new'}:
    failures.append('large -> large-next: kinds %s' % sorted(kinds_of(forward)))
backward = check('diff large-next large', ['diff', large_next, large], 'change')
if not {'starbase_gone', 'empire_new', 'planet_lost', 'planet_won'} <= kinds_of(backward):
    failures.append('large-next -> large: kinds %s' % sorted(kinds_of(backward)))
if check('diff demo demo-box', ['diff', demo, demo_box], 'change') != []:
    failures.append('demo and demo-box are the same turn in two listing styles')
check('diff demo large', ['diff', '--any', demo, large], 'change')
with tempfile.TemporaryDirectory() as history:
    os.symlink(large_next, os.path.join(history, '2689'))
    os.symlink(large, os.path.join(history, '2688'))
    if check('diff HISTORY', ['diff', history], 'history_change') != \
            [dict(r, old_turn=os.path.join(history, '2688'), new_turn=os.path.join(history, '2689')) for r in forward]:
        failures.append('the history of the two large turns is not their diff')
for table in ('fleets', 'starbases', 'planets', 'empires', 'reports'):
    for turn in (demo, large_next):
        check('export %s of %s' % (table, os.path.basename(turn)), ['--dir', turn, '--export', table], table[:-1])

# The README lists what the diff of the two large samples prints, as it prints it.
with open(os.path.join(SOURCE, 'README.md'), encoding='utf-8') as f:
    readme = f.read()
listed = readme.split('`vantor diff examples/large examples/large-next` prints every', 1)[-1]
listed = listed.split('```\n', 1)[-1].split('```', 1)[0]
if run(['diff', large, large_next]).decode('cp437') != listed:
    failures.append("the README's list of the changes between the two large samples is not what vantor diff prints")

for f in failures:
    print('FAILED:', f)
sys.exit(1 if failures else 0)
