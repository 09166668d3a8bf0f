// A static server on loopback for the page under test, as any static host would serve it: files
// only, each with its type, nothing outside the folder.
//   node serve.mjs FOLDER   prints the address, then serves until it is ended
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, resolve, sep } from 'node:path';

const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
    '.css': 'text/css', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
    '.wasm': 'application/wasm', '.woff2': 'font/woff2', '.png': 'image/png',
    '.svg': 'image/svg+xml', '.ico': 'image/x-icon', '.txt': 'text/plain; charset=utf-8',
};

export function serve(folder) {
    const top = resolve(folder);
    const requests = [];
    const server = createServer(async (request, response) => {
        const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        requests.push(path);
        const file = resolve(join(top, path.endsWith('/') ? path + 'index.html' : path));
        try {
            if (file !== top && !file.startsWith(top + sep)) throw new Error('outside');
            const body = await readFile(file);
            response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream' });
            response.end(body);
        } catch {
            response.writeHead(404, { 'Content-Type': 'text/plain' });
            response.end('not found');
        }
    });
    // A scenario that fails before it closes its server must still end.
    server.unref();
    return new Promise((done) => server.listen(0, '127.0.0.1', () => done({
        url: `http://127.0.0.1:${server.address().port}/`,
        requests,
        keep: () => server.ref(),
        close: () => new Promise((closed) => { server.closeAllConnections(); server.close(closed); }),
    })));
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const { url, keep } = await serve(process.argv[2] ?? '.');
    keep();
    console.log(url);
}
