#!/usr/bin/env python3
"""Lays out the web game's site folder from the built program and the page.

Every script, the program and its files are named by their checksum
(pummelnest.3f9a0c21b7.wasm): a name always means the same bytes, so that a
page of one version can never load a file of another. index.html names the
files of its version; the service worker (sw.js) lists them all and is named
by their checksum as a whole.

The game's pictures and sounds come in two packs: the start pack holds what
the intro needs at once (the font, the pictures, the intro's tune), the rest
pack the other sounds, fetched while the intro plays.

Usage: make_site.py CONFIG.json OUT_FOLDER [--stamp TEXT]
  CONFIG names the inputs (written by web/CMakeLists.txt); --stamp makes a
  new version of the same game (for the update test): TEXT goes into the
  page and the program as a comment.
"""
import hashlib
import json
import re
import shutil
import struct
import sys
from pathlib import Path

PACK_MAGIC = b'PNPK'


def checksum_name(name, data):
    """'page.js' -> 'page.<10 hex digits>.js'"""
    stem, dot, ext = name.rpartition('.')
    return f'{stem}.{hashlib.sha256(data).hexdigest()[:10]}.{ext}'


def pack(entries):
    """The pack format: 'PNPK', the header's length (uint32, little-endian),
    the header (JSON: [[path, size], ...]), then each file's bytes in that
    order."""
    header = json.dumps([[path, len(data)] for path, data in entries], ensure_ascii=False).encode()
    return PACK_MAGIC + struct.pack('<I', len(header)) + header + b''.join(data for _, data in entries)


def game_files(config):
    """(start, rest): the packs' files as (path in the program's files, bytes)."""
    start = [('/fonts/DejaVuSans.ttf', Path(config['font']).read_bytes())]
    rest = []
    sounds = Path(config['sounds']) if config.get('sounds') else None
    first_sounds = {s.lower() for s in config['start_sounds']}
    for f in sorted(Path(config['files']).iterdir()):
        if not f.is_file() or f.suffix.lower() == '.dat':
            continue
        if f.suffix.lower() != '.wav':
            start.append((f'/game/{f.name}', f.read_bytes()))
            continue
        # the web's sounds are the same sounds, made smaller at build time
        source = sounds / (f.stem + '.ogg') if sounds else f
        entry = (f'/game/{source.name}', source.read_bytes())
        (start if f.name.lower() in first_sounds else rest).append(entry)
    return start, rest


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    config = json.loads(Path(argv[1]).read_text())
    out = Path(argv[2])
    stamp = argv[argv.index('--stamp') + 1] if '--stamp' in argv else None
    page = Path(config['page'])
    program = Path(config['program'])

    if out.exists():
        shutil.rmtree(out)
    (out / 'icons').mkdir(parents=True)
    written = {}

    def put(name, data):
        site_name = checksum_name(name, data)
        (out / site_name).write_bytes(data)
        written[name] = site_name
        return site_name

    start, rest = game_files(config)
    put('start.pack', pack(start))
    put('rest.pack', pack(rest))
    put('pummelnest.wasm', (program / 'pummelnest.wasm').read_bytes())
    code = (program / 'pummelnest.js').read_bytes()
    put('pummelnest.js', code + (f'\n// {stamp}\n'.encode() if stamp else b''))
    # the page's scripts are those index.html names; the icons are named in
    # index.html and the manifest, the manifest in index.html
    html = (page / 'index.html').read_text()
    scripts = re.findall(r'<script src="([^"]+)"', html)
    for script in scripts:
        data = (page / script).read_bytes()
        put(script, data + (f'\n// {stamp}\n'.encode() if stamp else b''))
    icons = sorted(str(p.relative_to(page)) for p in (page / 'icons').glob('*.png'))
    for icon in icons:
        put(icon, (page / icon).read_bytes())
    manifest = (page / 'manifest.webmanifest').read_text()
    for icon in icons:
        manifest = manifest.replace(f'"{icon}"', f'"{written[icon]}"')
    put('manifest.webmanifest', manifest.encode())

    # index.html names its files by their checksum, preloads what the
    # program needs before it can start, and tells the page the program's files
    for name in scripts + icons + ['manifest.webmanifest']:
        html = html.replace(f'src="{name}"', f'src="{written[name]}"').replace(f'href="{name}"', f'href="{written[name]}"')
    files = {k: written[k] for k in ('pummelnest.js', 'pummelnest.wasm', 'start.pack', 'rest.pack')}
    head = (f'<meta name="pn-files" content=\'{json.dumps(files)}\'>\n'
            f'<link rel="preload" href="{files["pummelnest.wasm"]}" as="fetch" crossorigin>\n'
            f'<link rel="preload" href="{files["start.pack"]}" as="fetch" crossorigin>\n'
            f'<link rel="preload" href="{files["pummelnest.js"]}" as="script">\n')
    html = html.replace('</head>', head + '</head>', 1)
    if stamp:
        html += f'<!-- {stamp} -->\n'
    (out / 'index.html').write_text(html)

    # the service worker: every file of the site, and its version
    listed = sorted(str(p.relative_to(out)) for p in out.rglob('*') if p.is_file())
    version = hashlib.sha256(''.join(f'{n}:{hashlib.sha256((out / n).read_bytes()).hexdigest()}\n'
                                     for n in listed).encode()).hexdigest()[:16]
    worker = Path(config['service_worker']).read_text()
    worker = worker.replace('@PN_SITE_VERSION@', version)
    worker = worker.replace('@PN_SITE_FILES@', ', '.join(f"'{n}'" for n in ['./'] + [n for n in listed if n != 'index.html']))
    (out / 'sw.js').write_text(worker)


if __name__ == '__main__':
    main(sys.argv)
