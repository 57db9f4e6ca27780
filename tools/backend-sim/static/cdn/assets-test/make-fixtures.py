#!/usr/bin/env python3
"""Builds the asset layer's CDN fixtures in this folder (see README.md here). The outputs are
committed; run this again only to change them (needs python3). Zips are written with a fixed
date, so the same input gives the same bytes."""

import hashlib
import json
import os
import struct
import tempfile
import zipfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
FIXED_DATE = (2024, 1, 1, 0, 0, 0)
# The CDN base URL of the tests is <emulator>/cdn/assets-test, so every CDN path starts here.
PREFIX = 'cdn/assets-test/'


def png(width, height, rgba):
    rows = b''.join(b'\x00' + bytes(rgba) * width for _ in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))

    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(rows, 9)) +
            chunk(b'IEND', b''))


def zip_bytes(files, stored=()):
    path = tempfile.mktemp(suffix='.zip')
    with zipfile.ZipFile(path, 'w') as z:
        for name, data in files:
            info = zipfile.ZipInfo(name, FIXED_DATE)
            info.compress_type = zipfile.ZIP_STORED if name in stored else zipfile.ZIP_DEFLATED
            z.writestr(info, data)
    with open(path, 'rb') as f:
        data = f.read()
    os.unlink(path)
    return data


def sized_zip(files, size):
    """A zip of exactly `size` bytes: the files plus a stored filler entry."""
    filler = 0
    while True:
        data = zip_bytes(files + [('filler.bin', b'\0' * filler)], stored={'filler.bin'})
        if len(data) == size:
            return data
        filler += size - len(data)


def write(relative, data):
    path = os.path.join(HERE, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb' if isinstance(data, bytes) else 'w') as f:
        f.write(data)


def content_catalog():
    logo = png(4, 4, (255, 0, 0, 255))
    star = png(2, 2, (255, 255, 0, 255))
    packs = {
        'skin-a-base': zip_bytes([('logo.png', logo), ('hello.txt', 'Hello from skin a.\n')]),
        'skin-a-extra': zip_bytes([('news.txt', 'News of skin a.\n'), ('star.png', star)]),
        'fallback-extra': zip_bytes([('legal.txt', 'Legal text of the fallback.\n'),
                                     ('news.txt', 'News of the fallback.\n')]),
        'big-exact': sized_zip([('exact.txt', 'Exactly one megabyte.\n')], 1_000_000),
        'big-over': sized_zip([('over.txt', 'One byte over a megabyte.\n')], 1_000_001),
    }
    for name, data in packs.items():
        write(f'content/packs/{name}.zip', data)
    entries = [
        ('assets/sprites/logo', 'Sprite', 'skin-a-base', 'logo.png', ['skin-a', 'base']),
        ('assets/texts/hello', 'Text', 'skin-a-base', 'hello.txt', ['skin-a', 'base']),
        ('assets/texts/news', 'Text', 'skin-a-extra', 'news.txt', ['skin-a']),
        ('assets/sprites/star', 'Sprite', 'skin-a-extra', 'star.png', ['skin-a']),
        ('assets/texts/legal', 'Text', 'fallback-extra', 'legal.txt', ['fallback']),
        ('assets/texts/news', 'Text', 'fallback-extra', 'news.txt', ['fallback']),
        ('assets/data/exact', 'Text', 'big-exact', 'exact.txt', ['skin-a']),
        ('assets/data/over', 'Text', 'big-over', 'over.txt', ['skin-a']),
    ]
    catalog = {
        'packs': [{'name': name, 'url': f'packs/{name}.zip', 'size': len(data),
                   'hash': hashlib.sha1(data).hexdigest()[:8]} for name, data in packs.items()],
        'entries': [{'address': a, 'type': t, 'pack': p, 'file': f, 'labels': l}
                    for a, t, p, f, l in entries],
    }
    write('content/catalog.json', json.dumps(catalog, indent=2) + '\n')
    write('content/catalog.hash', 'assets-1\n')


def dlc():
    def journey(version):
        manifest = {'name': 'journey', 'entries': [
            {'address': 'journey/texts/build', 'type': 'Text', 'file': 'build.txt',
             'labels': ['journey']}]}
        return zip_bytes([('manifest.json', json.dumps(manifest, indent=2)),
                          ('build.txt', f'journey built for {version}\n')])

    write('app_production/dlc/3-70-0/Android/journey', journey('3.70.0'))
    write('app_production/dlc/3-71-0/Android/journey', journey('3.71.0'))
    whole = journey('3.70.0')
    # Cut short: no central directory.
    write('app_production/dlc/3-70-0/Android/broken', whole[:len(whole) // 2])
    catalog = {'bundles': [
        {'address': 'journey', 'bundleHash': 'j1',
         'versions': [{'version': '3.70.0', 'revision': 4}, {'version': '3.71.0', 'revision': 1}]},
        {'address': 'broken', 'bundleHash': 'b1',
         'versions': [{'version': '3.70.0', 'revision': 1}]},
        {'address': 'missing', 'bundleHash': 'm1',
         'versions': [{'version': '3.70.0', 'revision': 1}]},
    ]}
    write('app_production/dlc/Catalog.json', json.dumps(catalog, indent=2) + '\n')


def remote_images():
    write('app_production/images/banner.png', png(4, 2, (0, 128, 255, 255)))
    write('app_production/images/plain.png', png(3, 3, (0, 200, 0, 255)))
    write('app_production/images/broken.png', b'this is not a picture\n')


def content_versions():
    versions = {
        PREFIX + 'app_production/dlc/Catalog.json': '17',
        PREFIX + 'app_production/dlc/3-70-0/Android/journey': '4',
        PREFIX + 'app_production/images/banner.png': 7,
        PREFIX + 'app_production/images/broken.png': '2',
        PREFIX + 'content/catalog.json': 'c1',
        PREFIX + 'content/catalog.hash': 'c1',
        PREFIX + 'content/packs/skin-a-base.zip': 'b2',
    }
    write('app_production/cv.json', json.dumps(versions, indent=2) + '\n')


if __name__ == '__main__':
    content_catalog()
    dlc()
    remote_images()
    content_versions()
