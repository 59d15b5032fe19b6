<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version: 1.0.1.1</source>
        <translation>Version: 1.0.1.1</translation>
    </message>
    <message>
        <source>Published by Fenwright, MIT licence</source>
        <translation>Von Fenwright, unter MIT-Lizenz</translation>
    </message>
    <message>
        <source>For more information about this product, please visit</source>
        <translation>Weitere Informationen zu diesem Produkt finden Sie unter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Addresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Generated text</source>
        <translation>Erzeugter Text</translation>
    </message>
    <message>
        <source>Remove selected address</source>
        <translation>Markierte Adresse löschen</translation>
    </message>
    <message>
        <source>Scramble addresses</source>
        <translation>Adressen verschleiern</translation>
    </message>
    <message>
        <source>by Fenwright</source>
        <translation>von Fenwright</translation>
    </message>
    <message>
        <source>In addition, generate a list of false email addresses</source>
        <translation>Zusätzlich falsche E-Mail-Adressen erzeugen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>quillmoor</name>
    <message>
        <source>Usage: quillmoor [Qt options]
  or:  quillmoor --help | --version
</source>
        <translation>Aufruf: quillmoor [Qt-Optionen]
  oder: quillmoor --help | --version
</translation>
    </message>
    <message>
        <source>Open the Quillmoor window: type the e-mail addresses for a web page into its
list, and it writes a block of HTML and JavaScript in which every address is an
&quot;Email me!&quot; link and stands only as octal escapes.
</source>
        <translation>Öffnet das Fenster von Quillmoor: Tippen Sie die E-Mail-Adressen für eine
Webseite in seine Liste, und es schreibt einen Block aus HTML und JavaScript,
in dem jede Adresse ein Link „Email me!“ ist und nur als Oktal-Escapes steht.
</translation>
    </message>
    <message>
        <source>It takes the options of every Qt program, such as -platform NAME and -style NAME.
  -h, --help     display this help and exit
      --version  output version information and exit
</source>
        <translation>Es nimmt die Optionen jedes Qt-Programms an, etwa -platform NAME und -style NAME.
  -h, --help     diese Hilfe anzeigen und beenden
      --version  Versionsinformation anzeigen und beenden
</translation>
    </message>
    <message>
        <source>quillmoor-cli writes the same text from a terminal or a site build, and rewrites
whole sites with --pages.
</source>
        <translation>quillmoor-cli schreibt denselben Text im Terminal oder beim Erstellen einer
Website und schreibt mit --pages ganze Websites um.
</translation>
    </message>
    <message>
        <source>Home page: &lt;https://quillmoor.example.org/&gt;
</source>
        <translation>Webseite: &lt;https://quillmoor.example.org/&gt;
</translation>
    </message>
</context>
<context>
    <name>quillmoor::TAboutBox</name>
    <message>
        <source>Could not open %1: %2</source>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>quillmoor::WebPageOpener</name>
    <message>
        <source>%1 did not understand its command line.</source>
        <translation>%1 hat seine Befehlszeile nicht verstanden.</translation>
    </message>
    <message>
        <source>%1 could not find the page.</source>
        <translation>%1 hat die Seite nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 found no program set up to open web pages.</source>
        <translation>%1 hat kein Programm gefunden, das Webseiten öffnet.</translation>
    </message>
    <message>
        <source>the program that %1 started to open it failed.</source>
        <translation>das Programm, das %1 zum Öffnen gestartet hat, ist gescheitert.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 endete mit dem Status %2.</translation>
    </message>
    <message>
        <source>%1, which opens web pages on this desktop, could not be started.</source>
        <translation>%1, das auf diesem Desktop Webseiten öffnet, konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly.</source>
        <translation>%1 wurde unerwartet beendet.</translation>
    </message>
</context>
</TS>
