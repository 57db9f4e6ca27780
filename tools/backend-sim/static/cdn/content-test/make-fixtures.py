#!/usr/bin/env python3
"""Builds the content system's test fixtures: the packs and catalogues in this folder and the
sample files in content/samples/. The outputs are committed; run this again only to change
them (needs python3 and cjpeg from libjpeg-turbo-progs). Zips are written with a fixed date,
so the same input gives the same bytes."""

import json
import os
import struct
import subprocess
import tempfile
import zipfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.abspath(os.path.join(HERE, '..', '..', '..', '..', '..'))
SAMPLES = os.path.join(REPO, 'content', 'samples')
FIXED_DATE = (2024, 1, 1, 0, 0, 0)


def png(width, height, pixel):
    """An RGBA PNG whose pixel (x, y) is pixel(x, y) -> (r, g, b, a)."""
    rows = b''.join(
        b'\x00' + b''.join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))

    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(rows, 9)) +
            chunk(b'IEND', b''))


def jpeg(width, height, rgb):
    ppm = b'P6\n%d %d\n255\n' % (width, height) + bytes(rgb) * (width * height)
    with tempfile.NamedTemporaryFile(suffix='.ppm', delete=False) as f:
        f.write(ppm)
        name = f.name
    try:
        return subprocess.run(['cjpeg', '-quality', '90', name], check=True,
                              capture_output=True).stdout
    finally:
        os.unlink(name)


def wav(seconds, rate=8000):
    samples = bytes(128 for _ in range(int(seconds * rate)))
    fmt = struct.pack('<HHIIHH', 1, 1, rate, rate, 1, 8)
    body = b'WAVE' + b'fmt ' + struct.pack('<I', len(fmt)) + fmt + b'data' + struct.pack(
        '<I', len(samples)) + samples
    return b'RIFF' + struct.pack('<I', len(body)) + body


def quadrants(x, y, w, h):
    """Red top left, green top right, blue bottom left, white bottom right."""
    left, top = x < w / 2, y < h / 2
    if top:
        return (255, 0, 0, 255) if left else (0, 255, 0, 255)
    return (0, 0, 255, 255) if left else (255, 255, 255, 255)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    mode = 'wb' if isinstance(data, bytes) else 'w'
    with open(path, mode) as f:
        f.write(data)


def zip_bytes(files):
    path = tempfile.mktemp(suffix='.zip')
    with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:
        for name, data in files:
            info = zipfile.ZipInfo(name, FIXED_DATE)
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, data)
    with open(path, 'rb') as f:
        data = f.read()
    os.unlink(path)
    return data


def samples():
    write(os.path.join(SAMPLES, 'coin.png'), png(4, 3, lambda x, y: quadrants(x, y, 4, 3)))
    write(os.path.join(SAMPLES, 'photo.jpg'), jpeg(5, 7, (200, 40, 40)))
    write(os.path.join(SAMPLES, 'chips.png'),
          png(16, 8, lambda x, y: (255, 0, 0, 255) if x < 8 else (0, 0, 255, 255)))
    write(os.path.join(SAMPLES, 'chips.json'), json.dumps({
        'image': 'chips.png',
        'frames': [
            {'name': 'chip-red', 'x': 0, 'y': 0, 'width': 8, 'height': 8},
            {'name': 'chip-blue', 'x': 8, 'y': 0, 'width': 8, 'height': 8, 'pivot': [0.5, 0]},
        ]}, indent=2) + '\n')
    write(os.path.join(SAMPLES, 'click.wav'), wav(0.25))
    write(os.path.join(SAMPLES, 'broken.png'), b'this is not a picture\n')


def packs():
    gem = png(6, 6, lambda x, y: (255, 215, 0, 255))
    cards = png(12, 6, lambda x, y: (255, 255, 255, 255) if x < 6 else (0, 0, 0, 255))
    cards_sheet = json.dumps({'image': 'cards.png', 'frames': [
        {'name': 'card-a', 'x': 0, 'y': 0, 'width': 6, 'height': 6},
        {'name': 'card-b', 'x': 6, 'y': 0, 'width': 6, 'height': 6}]})
    base_manifest = {'name': 'test-base', 'entries': [
        {'address': 'remote/sprites/gem', 'type': 'Sprite', 'file': 'gem.png',
         'labels': ['pack-base']},
        {'address': 'remote/sheets/cards', 'type': 'Sprite', 'file': 'cards.json',
         'labels': ['pack-base']}]}
    base = zip_bytes([('manifest.json', json.dumps(base_manifest, indent=2)), ('gem.png', gem),
                      ('cards.png', cards), ('cards.json', cards_sheet)])
    banner = jpeg(10, 4, (20, 120, 220))
    extra_manifest = {'name': 'test-extra', 'entries': [
        {'address': 'remote/texts/news', 'type': 'Text', 'file': 'news.txt',
         'labels': ['pack-extra']},
        {'address': 'remote/photos/banner', 'type': 'Texture', 'file': 'banner.jpg',
         'labels': ['pack-extra']},
        {'address': 'remote/prefabs/badge', 'type': 'ObjectTemplate',
         'builder': 'tests/content/badge', 'labels': ['pack-extra']}]}
    extra = zip_bytes([('manifest.json', json.dumps(extra_manifest, indent=2)),
                       ('news.txt', 'Fresh news from the CDN.\n'), ('banner.jpg', banner)])
    write(os.path.join(HERE, 'packs', 'base.zip'), base)
    write(os.path.join(HERE, 'packs', 'extra.zip'), extra)
    # Cut short: no central directory.
    write(os.path.join(HERE, 'packs', 'truncated.zip'), base[:len(base) * 3 // 5])
    # One byte of gem.png's compressed data flipped: the structure holds, the CRC does not.
    start = base.index(b'gem.png') + len('gem.png') + 8
    corrupt = bytearray(base)
    corrupt[start] ^= 0xFF
    write(os.path.join(HERE, 'packs', 'corrupt.zip'), bytes(corrupt))

    catalog = {
        'packs': [
            {'name': 'test-base', 'url': 'packs/base.zip', 'size': len(base), 'hash': 'b1'},
            {'name': 'test-extra', 'url': 'packs/extra.zip', 'size': len(extra), 'hash': 'e1'},
        ],
        'entries': [
            {'address': 'remote/sprites/gem', 'type': 'Sprite', 'pack': 'test-base',
             'file': 'gem.png', 'labels': ['sample-skin', 'sample-base']},
            {'address': 'remote/sheets/cards', 'type': 'Sprite', 'pack': 'test-base',
             'file': 'cards.json', 'labels': ['sample-skin', 'sample-base']},
            {'address': 'remote/texts/news', 'type': 'Text', 'pack': 'test-extra',
             'file': 'news.txt', 'labels': ['sample-skin']},
            {'address': 'remote/photos/banner', 'type': 'Texture', 'pack': 'test-extra',
             'file': 'banner.jpg', 'labels': ['sample-skin', 'sample-extra']},
            {'address': 'remote/prefabs/badge', 'type': 'ObjectTemplate', 'pack': 'test-extra',
             'builder': 'tests/content/badge', 'labels': ['sample-skin']},
            {'address': 'remote/scenes/lobby', 'type': 'Scene', 'pack': 'test-base',
             'builder': 'tests/content/lobby', 'labels': ['sample-skin']},
        ],
    }
    write(os.path.join(HERE, 'catalog.json'), json.dumps(catalog, indent=2) + '\n')
    write(os.path.join(HERE, 'catalog.hash'), 'v1\n')

    broken = {
        'packs': [
            {'name': 'test-truncated', 'url': 'packs/truncated.zip', 'hash': 't1'},
            {'name': 'test-corrupt', 'url': 'packs/corrupt.zip', 'hash': 'c1'},
            {'name': 'test-short', 'url': 'packs/base.zip', 'size': len(base) + 10, 'hash': 's1'},
        ],
        'entries': [
            {'address': 'broken/sprites/truncated', 'type': 'Sprite', 'pack': 'test-truncated',
             'file': 'gem.png', 'labels': ['broken']},
            {'address': 'broken/sprites/corrupt', 'type': 'Sprite', 'pack': 'test-corrupt',
             'file': 'gem.png', 'labels': ['broken']},
            {'address': 'broken/sprites/short', 'type': 'Sprite', 'pack': 'test-short',
             'file': 'gem.png', 'labels': ['broken']},
        ],
    }
    write(os.path.join(HERE, 'broken-packs.json'), json.dumps(broken, indent=2) + '\n')
    write(os.path.join(HERE, 'broken-packs.hash'), 'x1\n')

    bad = {'entries': [{'address': 'bad/thing', 'type': 'Hologram', 'file': 'x.bin'}]}
    write(os.path.join(HERE, 'bad-catalog.json'), json.dumps(bad, indent=2) + '\n')
    write(os.path.join(HERE, 'bad-catalog.hash'), 'bad1\n')


if __name__ == '__main__':
    samples()
    packs()
