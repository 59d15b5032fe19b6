<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <source>Usage: quillmoor [Qt options]
  or:  quillmoor --help | --version
</source>
        <translation>Uso: quillmoor [opciones de Qt]
  o:   quillmoor --help | --version
</translation>
    </message>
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
        <source>It takes the options of every Qt program, such as -platform NAME and -style NAME.
  -h, --help     display this help and exit
      --version  output version information and exit
</source>
        <translation>Acepta las opciones de todo programa Qt, como -platform NOMBRE y -style NOMBRE.
  -h, --help     muestra esta ayuda y termina
      --version  muestra la información de la versión y termina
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
