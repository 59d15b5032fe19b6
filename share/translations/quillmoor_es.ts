<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>SiteWindow</name>
    <message>
        <source>Scramble a site</source>
        <translation>Ofuscar un sitio</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>Ca&amp;rpeta:</translation>
    </message>
    <message>
        <source>The folder that holds the site&apos;s pages, as it is published. You can also drop a folder on the window.</source>
        <translation>La carpeta con las páginas del sitio, tal como se publica. También puede soltar una carpeta en la ventana.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>C&amp;hoose…</source>
        <translation>E&amp;legir…</translation>
    </message>
    <message>
        <source>Choose the site&apos;s folder</source>
        <translation>Elegir la carpeta del sitio</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>&amp;Link text:</source>
        <translation>&amp;Texto del enlace:</translation>
    </message>
    <message>
        <source>Link text</source>
        <translation>Texto del enlace</translation>
    </message>
    <message>
        <source>For a strict &amp;Content Security Policy</source>
        <translation>Para una &amp;Content Security Policy estricta</translation>
    </message>
    <message>
        <source>Links without inline scripts, opened by the file quillmoor.js, which the site must publish. Choose this if your site forbids inline scripts.</source>
        <translation>Enlaces sin scripts en línea, abiertos por el archivo quillmoor.js, que el sitio debe publicar. Elija esto si su sitio prohíbe los scripts en línea.</translation>
    </message>
    <message>
        <source>Show the &amp;address after a click</source>
        <translation>Mostrar la &amp;dirección tras un clic</translation>
    </message>
    <message>
        <source>After a click, the link reads the address itself, so that visitors without a mail program can copy it.</source>
        <translation>Tras un clic, el enlace muestra la propia dirección, para que los visitantes sin programa de correo puedan copiarla.</translation>
    </message>
    <message>
        <source>&amp;Domains to leave as they are:</source>
        <translation>Dominios que se &amp;quedan como están:</translation>
    </message>
    <message>
        <source>Addresses at these domains, or below them, stay readable, such as a public help desk. Separate domains with spaces or commas.</source>
        <translation>Las direcciones de estos dominios, o de sus subdominios, siguen legibles, como la de un servicio de ayuda público. Separe los dominios con espacios o comas.</translation>
    </message>
    <message>
        <source>Domains to leave as they are</source>
        <translation>Dominios que se quedan como están</translation>
    </message>
    <message>
        <source>Folders to leave &amp;out:</source>
        <translation>Carpetas que se e&amp;xcluyen:</translation>
    </message>
    <message>
        <source>Folders or files the program does not touch, by name (vendor) or by path in the site (docs/old). Separate them with spaces or commas.</source>
        <translation>Carpetas o archivos que el programa no toca, por nombre (vendor) o por ruta en el sitio (docs/old). Sepárelos con espacios o comas.</translation>
    </message>
    <message>
        <source>Folders to leave out</source>
        <translation>Carpetas que se excluyen</translation>
    </message>
    <message>
        <source>Chec&amp;k</source>
        <translation>C&amp;omprobar</translation>
    </message>
    <message>
        <source>Read every file of the site and list each address a harvester would find. Nothing is changed.</source>
        <translation>Leer cada archivo del sitio y listar cada dirección que encontraría un recolector. No se cambia nada.</translation>
    </message>
    <message>
        <source>&amp;Scramble</source>
        <translation>O&amp;fuscar</translation>
    </message>
    <message>
        <source>Rewrite the site&apos;s pages where they are, so that no address stands in them in plain text.</source>
        <translation>Reescribir las páginas del sitio donde están, para que ninguna dirección quede en ellas en texto plano.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop after the pages in hand; no page is left half-written.</source>
        <translation>Detenerse tras las páginas en curso; ninguna página queda a medio escribir.</translation>
    </message>
    <message>
        <source>%v of %m pages</source>
        <translation>%v de %m páginas</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Current file</source>
        <translation>Archivo actual</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Show only what was lef&amp;t</source>
        <translation>Mostrar solo lo que quedó &amp;sin ofuscar</translation>
    </message>
    <message>
        <source>Hide the addresses that were scrambled, and list only those left in plain text and why.</source>
        <translation>Ocultar las direcciones ofuscadas y listar solo las que quedan en texto plano, con el motivo.</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>Co&amp;piar</translation>
    </message>
    <message>
        <source>Copy the selected rows as text.</source>
        <translation>Copiar las filas elegidas como texto.</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>Save the findings as JSON Lines, as quillmoor-cli --pages --check --json writes them.</source>
        <translation>Guardar los hallazgos como JSON Lines, tal como los escribe quillmoor-cli --pages --check --json.</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Hallazgos</translation>
    </message>
    <message>
        <source>Double-click a row to open its file in your editor.</source>
        <translation>Haga doble clic en una fila para abrir su archivo en su editor.</translation>
    </message>
    <message>
        <source>Decoder file</source>
        <translation>Archivo del decodificador</translation>
    </message>
    <message>
        <source>Link text by lan&amp;guage:</source>
        <translation>Texto del enlace por &amp;idioma:</translation>
    </message>
    <message>
        <source>A language&apos;s own link text, as a language tag, &quot;=&quot; and the text: de=an mich. Separate several with &quot;;&quot;. Left empty, each link reads a phrase in the language of its place.</source>
        <translation>El texto de enlace propio de un idioma, como etiqueta de idioma, «=» y el texto: de=an mich. Separe varios con «;». Si se deja vacío, cada enlace muestra una frase en el idioma de su lugar.</translation>
    </message>
    <message>
        <source>de=an mich; fr=m&apos;écrire</source>
        <translation>de=an mich; fr=m&apos;écrire</translation>
    </message>
    <message>
        <source>Link text by language</source>
        <translation>Texto del enlace por idioma</translation>
    </message>
    <message>
        <source>Page for visitors without scripts</source>
        <translation>Página para visitantes sin scripts</translation>
    </message>
    <message>
        <source>&amp;Write the Page</source>
        <translation>Escri&amp;bir la página</translation>
    </message>
    <message>
        <source>Write quillmoor.html at the top of the folder, as quillmoor-cli --write-fallback does: a page in the languages of the site that says the addresses are hidden and how to see them.</source>
        <translation>Escribe quillmoor.html en la parte superior de la carpeta, como hace quillmoor-cli --write-fallback: una página en los idiomas del sitio que dice que las direcciones están ocultas y cómo verlas.</translation>
    </message>
    <message>
        <source>What every link reads instead of the address, in every language. Left empty, each link reads a phrase in the language of its place (&quot;this email address&quot; in English).</source>
        <translation>Lo que muestra cada enlace en lugar de la dirección, en todos los idiomas. Si se deja vacío, cada enlace muestra una frase en el idioma de su lugar («this email address» en inglés).</translation>
    </message>
    <message>
        <source>Ope&amp;n Folder</source>
        <translation>&amp;Abrir la carpeta</translation>
    </message>
    <message>
        <source>Open the folder in the desktop&apos;s file manager</source>
        <translation>Abrir la carpeta en el gestor de archivos del escritorio</translation>
    </message>
    <message>
        <source>Write &amp;quillmoor.js</source>
        <translation>Escribir q&amp;uillmoor.js</translation>
    </message>
    <message>
        <source>Write the decoder at the top of the folder, as quillmoor-cli --write-decoder does.</source>
        <translation>Escribe el decodificador en la parte superior de la carpeta, como hace quillmoor-cli --write-decoder.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version: 1.0.1.1</source>
        <translation>Versión: 1.0.1.1</translation>
    </message>
    <message>
        <source>Published by Fenwright, MIT licence</source>
        <translation>Publicado por Fenwright, licencia MIT</translation>
    </message>
    <message>
        <source>For more information about this product, please visit</source>
        <translation>Para más información sobre este producto, visite</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Addresses</source>
        <translation>Direcciones</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Generated text</source>
        <translation>Texto generado</translation>
    </message>
    <message>
        <source>Remove selected address</source>
        <translation>Quitar la dirección elegida</translation>
    </message>
    <message>
        <source>Scramble addresses</source>
        <translation>Ofuscar direcciones</translation>
    </message>
    <message>
        <source>by Fenwright</source>
        <translation>de Fenwright</translation>
    </message>
    <message>
        <source>In addition, generate a list of false email addresses</source>
        <translation>Generar también una lista de direcciones falsas</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>quillmoor</name>
    <message>
        <source>Open the Quillmoor window: type the e-mail addresses for a web page into its
list, and it writes a block of HTML and JavaScript in which every address is an
&quot;Email me!&quot; link and stands only as octal escapes.
</source>
        <translation>Abre la ventana de Quillmoor: escriba en su lista las direcciones de correo de
una página web, y escribe un bloque de HTML y JavaScript en el que cada
dirección es un enlace «Email me!» y solo aparece como secuencias octales.
</translation>
    </message>
    <message>
        <source>quillmoor-cli writes the same text from a terminal or a site build, and rewrites
whole sites with --pages.
</source>
        <translation>quillmoor-cli escribe el mismo texto desde una terminal o la generación de un
sitio, y reescribe sitios enteros con --pages.
</translation>
    </message>
    <message>
        <source>Home page: &lt;https://quillmoor.example.org/&gt;
</source>
        <translation>Página de inicio: &lt;https://quillmoor.example.org/&gt;
</translation>
    </message>
    <message>
        <source>Usage: quillmoor [Qt options]
  or:  quillmoor --sites [FOLDER] [Qt options]
  or:  quillmoor --help | --version
</source>
        <translation>Uso: quillmoor [opciones de Qt]
  o:   quillmoor --sites [CARPETA] [opciones de Qt]
  o:   quillmoor --help | --version
</translation>
    </message>
    <message>
        <source>With --sites, open the site window instead: check a folder of a web site for the
addresses a harvester would find in it, and scramble them in its pages, as
quillmoor-cli --pages does; FOLDER, where given, is the folder it opens with.
</source>
        <translation>Con --sites, abre en su lugar la ventana de sitios: comprueba una carpeta de un
sitio web en busca de las direcciones que encontraría un recolector, y las ofusca
en sus páginas, como hace quillmoor-cli --pages; CARPETA, si se da, es la carpeta
con la que se abre.
</translation>
    </message>
    <message>
        <source>It takes the options of every Qt program, such as -platform NAME and -style NAME.
      --sites    open the site window
  -h, --help     display this help and exit
      --version  output version information and exit
</source>
        <translation>Acepta las opciones de todo programa Qt, como -platform NOMBRE y -style NOMBRE.
      --sites    abre la ventana de sitios
  -h, --help     muestra esta ayuda y termina
      --version  muestra la información de la versión y termina
</translation>
    </message>
</context>
<context>
    <name>quillmoor::SiteFindingsModel</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>What was done</source>
        <translation>Qué se hizo</translation>
    </message>
</context>
<context>
    <name>quillmoor::SiteWindow</name>
    <message>
        <source>Scramble the site</source>
        <translation>Ofuscar el sitio</translation>
    </message>
    <message numerus="yes">
        <source>Rewrite %n page(s) in %1? Each page is replaced where it is; keep a copy of the folder if you may want the pages as they were.</source>
        <translation>
            <numerusform>¿Reescribir %n página en %1? Cada página se reemplaza donde está; guarde una copia de la carpeta si puede querer las páginas como estaban.</numerusform>
            <numerusform>¿Reescribir %n páginas en %1? Cada página se reemplaza donde está; guarde una copia de la carpeta si puede querer las páginas como estaban.</numerusform>
        </translation>
    </message>
    <message>
        <source>%v of %m pages</source>
        <translation>%v de %m páginas</translation>
    </message>
    <message>
        <source>Choose the site&apos;s folder</source>
        <translation>Elegir la carpeta del sitio</translation>
    </message>
    <message>
        <source>scrambled</source>
        <translation>ofuscada</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n page(s); the pages not yet reached are as they were.</source>
        <translation>
            <numerusform>Detenido tras %n página; las páginas aún no alcanzadas están como estaban.</numerusform>
            <numerusform>Detenido tras %n páginas; las páginas aún no alcanzadas están como estaban.</numerusform>
        </translation>
    </message>
    <message>
        <source>The run stopped: %1</source>
        <translation>La ejecución se detuvo: %1</translation>
    </message>
    <message>
        <source>The scrambled links need the decoder: save it as %1, so that the pages load it from /quillmoor.js (quillmoor-cli --write-decoder %1 writes it).</source>
        <translation>Los enlaces ofuscados necesitan el decodificador: guárdelo como %1, para que las páginas lo carguen desde /quillmoor.js (quillmoor-cli --write-decoder %1 lo escribe).</translation>
    </message>
    <message>
        <source>Export the findings</source>
        <translation>Exportar los hallazgos</translation>
    </message>
    <message>
        <source>JSON Lines (*.jsonl)</source>
        <translation>JSON Lines (*.jsonl)</translation>
    </message>
    <message>
        <source>The findings could not be saved: %1</source>
        <translation>No se pudieron guardar los hallazgos: %1</translation>
    </message>
    <message>
        <source>Visitors without scripts who click a link will get &quot;not found&quot;: the folder has no quillmoor.html, where the links lead for them.</source>
        <translation>Los visitantes sin scripts que pulsen un enlace recibirán «no encontrado»: la carpeta no tiene quillmoor.html, adonde los llevan los enlaces.</translation>
    </message>
    <message>
        <source>Written: %1, in the languages of the site&apos;s pages.</source>
        <translation>Escrito: %1, en los idiomas de las páginas del sitio.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Stopping after the pages in hand…</source>
        <translation>Deteniendo tras las páginas en curso…</translation>
    </message>
    <message>
        <source>Stopped before any page was read; nothing was changed.</source>
        <translation>Detenido antes de leer ninguna página; no se cambió nada.</translation>
    </message>
    <message>
        <source>%1 is inside the site&apos;s folder: the web server would publish it, and every address it names with it. Save it there anyway?</source>
        <translation>%1 está dentro de la carpeta del sitio: el servidor web lo publicaría, y con él cada dirección que nombra. ¿Guardarlo ahí de todos modos?</translation>
    </message>
    <message>
        <source>Written: %1.</source>
        <translation>Escrito: %1.</translation>
    </message>
    <message numerus="yes">
        <source>A scramble rewrites %n page(s).</source>
        <translation>
            <numerusform>Una ofuscación reescribe %n página.</numerusform>
            <numerusform>Una ofuscación reescribe %n páginas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n address(es) would stay as they are: see why in the table.</source>
        <translation>
            <numerusform>%n dirección se quedaría como está: vea por qué en la tabla.</numerusform>
            <numerusform>%n direcciones se quedarían como están: vea por qué en la tabla.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>A run is going on. Stop it after the pages in hand and close the window?</source>
        <translation>Hay una ejecución en curso. ¿Detenerla tras las páginas en curso y cerrar la ventana?</translation>
    </message>
</context>
<context>
    <name>quillmoor::TAboutBox</name>
    <message>
        <source>Could not open %1: %2</source>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
</context>
<context>
    <name>quillmoor::WebPageOpener</name>
    <message>
        <source>%1 did not understand its command line.</source>
        <translation>%1 no entendió su línea de órdenes.</translation>
    </message>
    <message>
        <source>%1 could not find the page.</source>
        <translation>%1 no encontró la página.</translation>
    </message>
    <message>
        <source>%1 found no program set up to open web pages.</source>
        <translation>%1 no encontró ningún programa configurado para abrir páginas web.</translation>
    </message>
    <message>
        <source>the program that %1 started to open it failed.</source>
        <translation>el programa que %1 inició para abrirla falló.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 terminó con el estado %2.</translation>
    </message>
    <message>
        <source>%1, which opens web pages on this desktop, could not be started.</source>
        <translation>No se pudo iniciar %1, que abre las páginas web en este escritorio.</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly.</source>
        <translation>%1 se detuvo inesperadamente.</translation>
    </message>
</context>
</TS>
