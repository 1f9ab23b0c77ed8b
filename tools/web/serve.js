#!/usr/bin/env node
// Serves the browser build's folder on the loopback address: the right types for WebAssembly, the
// manifest and the data file, no caching between builds (the service worker keeps the offline copy),
// and only files inside the folder.
//   node tools/web/serve.js FOLDER [PORT]     (PORT 0: any free one; the address is printed)
"use strict";

const http = require("http");
const fs = require("fs");
const path = require("path");

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".webmanifest": "application/manifest+json",
  ".json": "application/json",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".ogg": "audio/ogg",
};

function start(folder, port, onListening) {
  const root = fs.realpathSync(folder);
  const server = http.createServer(function (request, response) {
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, { Allow: "GET, HEAD" }).end();
      return;
    }
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    } catch (e) {
      response.writeHead(400).end();
      return;
    }
    if (name.endsWith("/")) name += "index.html";
    // Only what lies inside the folder, links resolved, is served.
    let file;
    try {
      file = fs.realpathSync(path.join(root, path.normalize(name)));
    } catch (e) {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
      return;
    }
    if (file !== root && !file.startsWith(root + path.sep)) {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
      return;
    }
    fs.stat(file, function (error, stat) {
      if (error || !stat.isFile()) {
        response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
        return;
      }
      response.writeHead(200, {
        "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
        "Content-Length": stat.size,
        "Cache-Control": "no-cache",
        "X-Content-Type-Options": "nosniff",
        "Cross-Origin-Opener-Policy": "same-origin",
      });
      if (request.method === "HEAD") {
        response.end();
        return;
      }
      fs.createReadStream(file).pipe(response);
    });
  });
  server.listen(port, "127.0.0.1", function () { onListening(server, server.address().port); });
  return server;
}

module.exports = { start };

if (require.main === module) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error("usage: node tools/web/serve.js FOLDER [PORT]");
    process.exit(64);
  }
  start(folder, Number(port || 8080), function (server, actual) {
    console.log(`Velmora: http://127.0.0.1:${actual}/  (Ctrl+C ends)`);
  });
}
