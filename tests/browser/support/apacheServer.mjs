// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// Debian's Apache, started by a test with a configuration file of its own in the test's folder,
// bound to 127.0.0.1 on a free port, and stopped by the test: its CGI scripts stand for a dynamic
// site, and the README's filter lines, given as they stand, for the page mode in front of it.
import { spawn } from 'node:child_process';
import { chmodSync, existsSync, readFileSync, writeFileSync } from 'node:fs';
import net from 'node:net';
import { join } from 'node:path';

const Apache = process.env.APACHE ?? '/usr/sbin/apache2';
const Modules = '/usr/lib/apache2/modules';
const StartTimeoutMs = 10000;

async function freePort() {
  const server = net.createServer();
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  const { port } = server.address();
  await new Promise((done) => server.close(done));
  return port;
}

async function answers(port) {
  return new Promise((done) => {
    const socket = net.connect(port, '127.0.0.1', () => {
      socket.destroy();
      done(true);
    });
    socket.on('error', () => done(false));
  });
}

// Serves root (its static files, and CGI scripts under /cgi-bin/ from cgiFolder), with the
// extra configuration lines given. Runs as www-data when started as root, as Debian's does.
// The README's configuration lines for the filter, as they stand, with the tool where a build has
// it and the module loaded as a2enmod loads it.
export function readmeFilterConfiguration(readme, cliPath) {
  const section = readme.slice(readme.indexOf('### A dynamic site behind Apache'));
  const start = section.indexOf('```apache\n') + '```apache\n'.length;
  const lines = section.slice(start, section.indexOf('```', start));
  if (!lines.includes('ExtFilterDefine')) {
    throw new Error('README has no filter lines');
  }
  return [
    `LoadModule ext_filter_module ${Modules}/mod_ext_filter.so`,
    lines.replaceAll('/usr/bin/quillmoor-cli', cliPath),
  ].join('\n');
}

// A CGI script in folder that sends page as an HTML response, as a dynamic site's page.
export function writeCgiPage(folder, name, page) {
  writeFileSync(join(folder, `${name}.html`), page);
  writeFileSync(
    join(folder, name),
    `#!/bin/sh\nprintf 'Content-Type: text/html; charset=utf-8\\r\\n\\r\\n'\nexec cat '${join(folder, `${name}.html`)}'\n`,
  );
  chmodSync(join(folder, name), 0o755);
}

export async function startApache(folder, { root, cgiFolder, extraConfiguration = '' }) {
  const port = await freePort();
  const asRoot = process.getuid?.() === 0;
  const configuration = [
    `ServerRoot "${folder}"`,
    `Listen 127.0.0.1:${port}`,
    'ServerName 127.0.0.1',
    `PidFile "${join(folder, 'apache.pid')}"`,
    `ErrorLog "${join(folder, 'error.log')}"`,
    'LogLevel warn',
    `LoadModule mpm_prefork_module ${Modules}/mod_mpm_prefork.so`,
    `LoadModule authz_core_module ${Modules}/mod_authz_core.so`,
    `LoadModule mime_module ${Modules}/mod_mime.so`,
    `LoadModule alias_module ${Modules}/mod_alias.so`,
    `LoadModule cgi_module ${Modules}/mod_cgi.so`,
    asRoot ? 'User www-data\nGroup www-data' : '',
    'StartServers 2',
    'TypesConfig /etc/mime.types',
    `DocumentRoot "${root}"`,
    `<Directory "${root}">\n    Require all granted\n</Directory>`,
    `ScriptAlias /cgi-bin/ "${cgiFolder}/"`,
    `<Directory "${cgiFolder}">\n    Require all granted\n</Directory>`,
    extraConfiguration,
  ].join('\n');
  const configurationFile = join(folder, 'apache.conf');
  writeFileSync(configurationFile, `${configuration}\n`);
  chmodSync(folder, 0o755);

  // A process group of its own: Apache ends its whole group when it stops.
  const process_ = spawn(Apache, ['-f', configurationFile, '-DFOREGROUND'], {
    stdio: ['ignore', 'ignore', 'pipe'],
    detached: true,
  });
  let said = '';
  process_.stderr.on('data', (chunk) => {
    said += chunk;
  });
  const stop = () => {
    if (process_.exitCode === null) {
      process_.kill('SIGTERM');
    }
  };
  // Also where the test process itself ends early.
  process.once('exit', stop);
  const started = Date.now();
  while (!(await answers(port))) {
    if (process_.exitCode !== null || Date.now() - started > StartTimeoutMs) {
      const log = existsSync(join(folder, 'error.log')) ? readFileSync(join(folder, 'error.log'), 'utf8') : '';
      stop();
      throw new Error(`Apache did not start: ${said}${log}`);
    }
    await new Promise((done) => setTimeout(done, 50));
  }
  return {
    origin: `http://127.0.0.1:${port}`,
    errorLog: () => readFileSync(join(folder, 'error.log'), 'utf8'),
    close: async () => {
      if (process_.exitCode === null) {
        const ended = new Promise((done) => process_.once('exit', done));
        stop();
        await ended;
      }
      process.off('exit', stop);
    },
  };
}
