#!/usr/bin/env python3
"""The browser edition's test: headless Chromium opens the page from a local server, the title comes up,
Z twice starts stage 1, the title and the stage are compared with the replay runner's pictures of the
same frames, a setting saved on the settings screen is still there after a reload, and any error in the
browser's console fails the run. Talks to Chromium over its debugging pipe (no packages beyond Python's
own library). Prints the figures it measures.

usage: web_test.py --web build-web --replay build/polarim-replay --out DIR [--chromium PATH]
"""
import argparse
import base64
import functools
import http.server
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

# The pictures may differ where WebGL's filtering and blending round otherwise than SDL's software
# renderer: the mean difference per channel stays under kMeanTolerance (of 255), and no more than
# kFarShare of the pixels differ by more than kFarStep in any channel.
kMeanTolerance = 3.0
kFarStep = 48
kFarShare = 0.02


class Failure(Exception):
    pass


# ---- PNG reading (8-bit RGB or RGBA, not interlaced: what SDL and Chromium write) ----

def read_png(data):
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise Failure('not a PNG file')
    pos, idat, width = 8, b'', 0
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b'IHDR':
            width, height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', body)
            if depth != 8 or colour not in (2, 6) or interlace != 0:
                raise Failure('unexpected PNG format (depth %d, colour %d)' % (depth, colour))
            channels = 3 if colour == 2 else 4
        elif kind == b'IDAT':
            idat += body
        elif kind == b'IEND':
            break
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        filt = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if filt == 1:
                line[i] = (line[i] + a) & 255
            elif filt == 2:
                line[i] = (line[i] + b) & 255
            elif filt == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif filt == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        previous = line
    # RGB only, row after row.
    rgb = bytearray()
    for line in rows:
        if channels == 3:
            rgb += line
        else:
            for x in range(width):
                rgb += line[x * 4:x * 4 + 3]
    return width, height, bytes(rgb)


def compare(name, browser_png, desktop_png):
    bw, bh, b = read_png(browser_png)
    dw, dh, d = read_png(desktop_png)
    if (bw, bh) != (dw, dh):
        raise Failure('%s: the browser shows %dx%d, the desktop %dx%d' % (name, bw, bh, dw, dh))
    total = 0
    far = 0
    for i in range(0, len(b), 3):
        step = max(abs(b[i] - d[i]), abs(b[i + 1] - d[i + 1]), abs(b[i + 2] - d[i + 2]))
        total += abs(b[i] - d[i]) + abs(b[i + 1] - d[i + 1]) + abs(b[i + 2] - d[i + 2])
        if step > kFarStep:
            far += 1
    mean = total / len(b)
    share = far / (bw * bh)
    print('%s: mean difference %.2f per channel, %.2f%% of pixels off by more than %d' %
          (name, mean, 100 * share, kFarStep))
    if mean > kMeanTolerance or share > kFarShare:
        raise Failure('%s differs from the desktop picture (limits: mean %.1f, %.0f%% of pixels)' %
                      (name, kMeanTolerance, 100 * kFarShare))


# ---- Serving the page ----

def serve(folder):
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from web_serve import Handler

    class Quiet(Handler):
        def log_message(self, *args):
            pass

    handler = functools.partial(Quiet, directory=folder)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


# ---- Chromium over its debugging pipe (messages are JSON ended by a NUL byte) ----

class Browser:
    def __init__(self, chromium, profile):
        to_child_r, self.to_child = os.pipe()
        self.from_child, from_child_w = os.pipe()
        # The pipe ends the browser reads and writes are its file descriptors 3 and 4.
        def fds():
            os.dup2(to_child_r, 3)
            os.dup2(from_child_w, 4)
        self.process = subprocess.Popen(
            [chromium, '--headless=new', '--remote-debugging-pipe', '--user-data-dir=' + profile,
             '--no-first-run', '--no-default-browser-check', '--disable-extensions', '--mute-audio',
             '--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
             '--window-size=800,628', '--lang=ja', '--accept-lang=ja', 'about:blank'],
            # The page speaks the browser's language, as the desktop game speaks the locale's: the
            # browser is Japanese here, like the desktop runner the pictures are compared with.
            env=dict(os.environ, LANGUAGE='ja', LANG='ja_JP.UTF-8'),
            preexec_fn=fds, close_fds=False, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(to_child_r)
        os.close(from_child_w)
        self.buffer = b''
        self.next_id = 0
        self.events = []
        self.errors = []
        self.session = None

    def close(self):
        try:
            self.call('Browser.close', session=False)
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()

    def _read(self):
        while b'\0' not in self.buffer:
            chunk = os.read(self.from_child, 1 << 20)
            if not chunk:
                raise Failure('the browser closed its pipe')
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b'\0', 1)
        return json.loads(message)

    def _note(self, message):
        method = message.get('method', '')
        params = message.get('params', {})
        if method == 'Runtime.consoleAPICalled' and params.get('type') in ('error', 'assert'):
            text = ' '.join(str(a.get('value', a.get('description', ''))) for a in params.get('args', []))
            self.errors.append('console: ' + text)
        elif method == 'Runtime.exceptionThrown':
            details = params.get('exceptionDetails', {})
            self.errors.append('exception: ' + details.get('exception', {}).get('description', details.get('text', '')))
        elif method == 'Log.entryAdded' and params.get('entry', {}).get('level') == 'error':
            entry = params['entry']
            self.errors.append('log: %s %s' % (entry.get('text', ''), entry.get('url', '')))
        self.events.append(message)

    def call(self, method, params=None, session=True):
        self.next_id += 1
        message = {'id': self.next_id, 'method': method, 'params': params or {}}
        if session and self.session:
            message['sessionId'] = self.session
        os.write(self.to_child, json.dumps(message).encode() + b'\0')
        while True:
            reply = self._read()
            if reply.get('id') == self.next_id:
                if 'error' in reply:
                    raise Failure('%s: %s' % (method, reply['error'].get('message')))
                return reply.get('result', {})
            self._note(reply)

    def evaluate(self, expression):
        result = self.call('Runtime.evaluate', {'expression': expression, 'returnByValue': True,
                                                'awaitPromise': True})
        if 'exceptionDetails' in result:
            raise Failure('%s: %s' % (expression, result['exceptionDetails'].get('text')))
        return result.get('result', {}).get('value')

    def open_page(self):
        target = self.call('Target.createTarget', {'url': 'about:blank'}, session=False)['targetId']
        self.session = self.call('Target.attachToTarget', {'targetId': target, 'flatten': True},
                                 session=False)['sessionId']
        for domain in ('Page', 'Runtime', 'Log'):
            self.call(domain + '.enable')
        # A window that holds the 800 x 600 canvas at its own size above the line of controls.
        self.call('Emulation.setDeviceMetricsOverride',
                  {'width': 800, 'height': 628, 'deviceScaleFactor': 1, 'mobile': False})

    def navigate(self, url):
        """Opens `url` afresh and waits until its game has started (the test hook answers)."""
        self.evaluate('window.polarimOldPage = true')
        self.call('Page.navigate', {'url': url})
        self.wait_for('!window.polarimOldPage && typeof polarimTest !== "undefined" && '
                      'polarimTest.step(0) >= 0', 60, 'the game to start at ' + url)

    def wait_for(self, expression, seconds, what):
        end = time.time() + seconds
        while time.time() < end:
            try:
                if self.evaluate(expression):
                    return
            except Failure:
                pass  # the page is between documents
            time.sleep(0.05)
        raise Failure('timed out waiting for ' + what)

    def key(self, code, key, virtual, down):
        self.call('Input.dispatchKeyEvent', {
            'type': 'keyDown' if down else 'keyUp', 'code': code, 'key': key,
            'windowsVirtualKeyCode': virtual, 'nativeVirtualKeyCode': virtual})

    def press(self, name):
        code, key, virtual = KEYS[name]
        self.key(code, key, virtual, True)

    def release(self, name):
        code, key, virtual = KEYS[name]
        self.key(code, key, virtual, False)

    def canvas_png(self):
        box = self.evaluate('(() => { const r = document.getElementById("canvas").getBoundingClientRect();'
                            ' return [r.x, r.y, r.width, r.height]; })()')
        if box[2] != 800 or box[3] != 600:
            raise Failure('the canvas is %gx%g on the page, not 800x600' % (box[2], box[3]))
        shot = self.call('Page.captureScreenshot', {
            'format': 'png', 'clip': {'x': box[0], 'y': box[1], 'width': 800, 'height': 600, 'scale': 1}})
        return base64.b64decode(shot['data'])


KEYS = {
    'Z': ('KeyZ', 'z', 90),
    'DOWN': ('ArrowDown', 'ArrowDown', 40),
    'TAB': ('Tab', 'Tab', 9),
}


def step(browser, count):
    return browser.evaluate('polarimTest.step(%d)' % count)


def hold_for_one_frame(browser, name):
    """Holds the key for exactly the next frame, as a replay line `F NAME` does."""
    browser.press(name)
    step(browser, 1)
    browser.release(name)


def step_to(browser, frame):
    """Runs frames until `frame` frames have run."""
    ran = browser.evaluate('polarimTest.frames()')
    if ran > frame:
        raise Failure('already %d frames run, past %d' % (ran, frame))
    if ran < frame:
        step(browser, frame - ran)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--web', required=True)
    parser.add_argument('--replay', required=True)
    parser.add_argument('--out', required=True)
    parser.add_argument('--chromium', default=shutil.which('chromium') or 'chromium')
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)

    # The desktop's pictures: the replay runner with the same keys on the same frames.
    title_frame, stage_frame = 68, 140
    script = os.path.join(args.out, 'title_to_stage1.txt')
    with open(script, 'w') as f:
        f.write('2 Z\n70 Z\n')
    desktop_title = os.path.join(args.out, 'desktop_title.png')
    desktop_stage = os.path.join(args.out, 'desktop_stage1.png')
    started = time.time()
    subprocess.run([args.replay, '--frames', str(stage_frame + 1), '--input', script,
                    '--shot', '%d:%s' % (title_frame, desktop_title),
                    '--shot', '%d:%s' % (stage_frame, desktop_stage)], check=True,
                   stdout=subprocess.DEVNULL)
    stage_run = 300

    def replay_seconds(frames):
        """The runner's time for `frames` frames of the script, the median of three runs."""
        times = []
        for _ in range(3):
            t = time.time()
            subprocess.run([args.replay, '--frames', str(frames), '--input', script], check=True,
                           stdout=subprocess.DEVNULL)
            times.append(time.time() - t)
        return sorted(times)[1]

    # A long run less a short one leaves the stage frames alone, without start-up and the title.
    desktop_run = 1200
    short = replay_seconds(stage_frame + 1)
    long = replay_seconds(stage_frame + 1 + desktop_run)
    desktop_frame_ms = (long - short) * 1000 / desktop_run

    server = serve(os.path.abspath(args.web))
    base = 'http://127.0.0.1:%d/' % server.server_address[1]
    profile = tempfile.mkdtemp(prefix='polarim-web-test-')
    browser = Browser(args.chromium, profile)
    try:
        browser.open_page()

        # Load to title, running freely as a player sees it.
        t_load = time.time()
        browser.navigate(base + '?test')
        browser.wait_for('polarimTest.scene() >= 4', 60, 'the first picture')
        print('load to the first picture (the splash): %.2f s' % (time.time() - t_load))
        browser.wait_for('polarimTest.scene() === 6', 60, 'the title')
        print('load to the title (the splash left to end by itself): %.2f s' % (time.time() - t_load))

        # The same frames as the replay runner's, stepped by hand.
        browser.navigate(base + '?test=step')
        audio = 'Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"'
        before = browser.evaluate(audio)
        step_to(browser, 2)
        hold_for_one_frame(browser, 'Z')   # frame 2 skips the splash
        time.sleep(0.2)
        after = browser.evaluate(audio)
        print('sound: %s before the first key, %s after it' % (before, after))
        if after != 'running':
            raise Failure('the sound did not start at the first key press (%s)' % after)
        step_to(browser, title_frame + 1)
        if browser.evaluate('polarimTest.scene()') != 6:
            raise Failure('the title is not up at frame %d' % title_frame)
        title_png = browser.canvas_png()
        open(os.path.join(args.out, 'browser_title.png'), 'wb').write(title_png)
        step_to(browser, 70)
        hold_for_one_frame(browser, 'Z')   # frame 70 starts the game
        step_to(browser, stage_frame + 1)
        scene, stage = browser.evaluate('[polarimTest.scene(), polarimTest.stage()]')
        if scene != 21 or stage != 0:
            raise Failure('stage 1 did not start (scene %s, stage %s)' % (scene, stage))
        stage_png = browser.canvas_png()
        open(os.path.join(args.out, 'browser_stage1.png'), 'wb').write(stage_png)
        compare('title', title_png, open(desktop_title, 'rb').read())
        compare('stage 1', stage_png, open(desktop_stage, 'rb').read())

        # Stage 1's frame time: frames stepped one at a time, each shown.
        frame_ms = browser.evaluate(
            '(() => { const t = performance.now(); for (let i = 0; i < %d; ++i) polarimTest.step(1);'
            ' return (performance.now() - t) / %d; })()' % (stage_run, stage_run))
        print('stage 1 frame time: browser %.2f ms, desktop (replay runner, software renderer) %.2f ms'
              % (frame_ms, desktop_frame_ms))

        # A setting saved on the settings screen is kept across a reload.
        browser.navigate(base + '?test=step')
        step_to(browser, 2)
        hold_for_one_frame(browser, 'Z')
        step_to(browser, 68)
        hold_for_one_frame(browser, 'DOWN')  # title cursor: start -> options
        step_to(browser, 70)
        hold_for_one_frame(browser, 'Z')
        step_to(browser, 140)
        if browser.evaluate('polarimTest.scene()') != 8:
            raise Failure('the options screen is not up')
        hold_for_one_frame(browser, 'TAB')
        step(browser, 4)
        if browser.evaluate('polarimTest.scene()') != 44:
            raise Failure('the settings screen is not up')
        hold_for_one_frame(browser, 'DOWN')  # full screen -> music
        step(browser, 2)
        hold_for_one_frame(browser, 'Z')     # music off, saved at once
        step(browser, 2)
        settings = '/libsdl/polarim/settings.ini'
        read = 'new TextDecoder().decode(Module.FS.readFile("%s"))' % settings
        if 'music = off' not in browser.evaluate(read):
            raise Failure('the settings screen did not save the music setting')
        # The write reaches the browser's storage asynchronously; give it a moment.
        time.sleep(1.0)
        browser.navigate(base + '?test=step')
        step(browser, 3)
        if 'music = off' not in browser.evaluate(read):
            raise Failure('the saved setting was lost in the reload')
        print('settings kept across a reload')

        if browser.errors:
            raise Failure('errors in the browser console:\n  ' + '\n  '.join(browser.errors))
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)

    sizes = {}
    for name in ('polarim.wasm', 'polarim.data', 'polarim.js', 'index.html'):
        path = os.path.join(args.web, name)
        raw = open(path, 'rb').read()
        sizes[name] = (len(raw), len(zlib.compress(raw, 9)))
    wasm_data = sum(sizes[n][0] for n in ('polarim.wasm', 'polarim.data'))
    wasm_data_gz = sum(sizes[n][1] for n in ('polarim.wasm', 'polarim.data'))
    for name, (raw, packed) in sizes.items():
        print('size %s: %.2f MB (%.2f MB compressed)' % (name, raw / 1e6, packed / 1e6))
    print('download wasm + data: %.2f MB (%.2f MB compressed)' % (wasm_data / 1e6, wasm_data_gz / 1e6))
    print('web test passed in %.1f s' % (time.time() - started))


if __name__ == '__main__':
    try:
        main()
    except Failure as failure:
        print('web test FAILED: %s' % failure, file=sys.stderr)
        sys.exit(1)
