<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>SiteWindow</name>
    <message>
        <source>Scramble a site</source>
        <translation>Eine Website verschleiern</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>The folder that holds the site&apos;s pages, as it is published. You can also drop a folder on the window.</source>
        <translation>Der Ordner mit den Seiten der Website, so wie sie veröffentlicht wird. Sie können auch einen Ordner auf das Fenster ziehen.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>C&amp;hoose…</source>
        <translation>Aus&amp;wählen…</translation>
    </message>
    <message>
        <source>Choose the site&apos;s folder</source>
        <translation>Den Ordner der Website auswählen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;Link text:</source>
        <translation>&amp;Linktext:</translation>
    </message>
    <message>
        <source>Link text</source>
        <translation>Linktext</translation>
    </message>
    <message>
        <source>For a strict &amp;Content Security Policy</source>
        <translation>Für eine strenge &amp;Content Security Policy</translation>
    </message>
    <message>
        <source>Links without inline scripts, opened by the file quillmoor.js, which the site must publish. Choose this if your site forbids inline scripts.</source>
        <translation>Links ohne eingebettete Skripte, geöffnet von der Datei quillmoor.js, die die Website veröffentlichen muss. Wählen Sie dies, wenn Ihre Website eingebettete Skripte verbietet.</translation>
    </message>
    <message>
        <source>Show the &amp;address after a click</source>
        <translation>&amp;Adresse nach einem Klick zeigen</translation>
    </message>
    <message>
        <source>After a click, the link reads the address itself, so that visitors without a mail program can copy it.</source>
        <translation>Nach einem Klick zeigt der Link die Adresse selbst, damit Besucher ohne E-Mail-Programm sie kopieren können.</translation>
    </message>
    <message>
        <source>&amp;Domains to leave as they are:</source>
        <translation>Unverändert zu lassende &amp;Domains:</translation>
    </message>
    <message>
        <source>Addresses at these domains, or below them, stay readable, such as a public help desk. Separate domains with spaces or commas.</source>
        <translation>Adressen an diesen Domains oder darunter bleiben lesbar, etwa die eines öffentlichen Helpdesks. Trennen Sie Domains mit Leerzeichen oder Kommas.</translation>
    </message>
    <message>
        <source>Domains to leave as they are</source>
        <translation>Unverändert zu lassende Domains</translation>
    </message>
    <message>
        <source>Folders to leave &amp;out:</source>
        <translation>Auszulassende O&amp;rdner:</translation>
    </message>
    <message>
        <source>Folders or files the program does not touch, by name (vendor) or by path in the site (docs/old). Separate them with spaces or commas.</source>
        <translation>Ordner oder Dateien, die das Programm nicht anrührt, nach Name (vendor) oder Pfad in der Website (docs/old). Trennen Sie sie mit Leerzeichen oder Kommas.</translation>
    </message>
    <message>
        <source>Folders to leave out</source>
        <translation>Auszulassende Ordner</translation>
    </message>
    <message>
        <source>Chec&amp;k</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>Read every file of the site and list each address a harvester would find. Nothing is changed.</source>
        <translation>Jede Datei der Website lesen und jede Adresse auflisten, die ein Adressensammler fände. Nichts wird geändert.</translation>
    </message>
    <message>
        <source>&amp;Scramble</source>
        <translation>&amp;Verschleiern</translation>
    </message>
    <message>
        <source>Rewrite the site&apos;s pages where they are, so that no address stands in them in plain text.</source>
        <translation>Die Seiten der Website an Ort und Stelle umschreiben, sodass keine Adresse mehr im Klartext darin steht.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop after the pages in hand; no page is left half-written.</source>
        <translation>Nach den Seiten in Arbeit anhalten; keine Seite bleibt halb geschrieben.</translation>
    </message>
    <message>
        <source>%v of %m pages</source>
        <translation>%v von %m Seiten</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Current file</source>
        <translation>Aktuelle Datei</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Show only what was lef&amp;t</source>
        <translation>Nur Zurückgelassenes zei&amp;gen</translation>
    </message>
    <message>
        <source>Hide the addresses that were scrambled, and list only those left in plain text and why.</source>
        <translation>Verschleierte Adressen ausblenden und nur die im Klartext gebliebenen mit Grund auflisten.</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selected rows as text.</source>
        <translation>Die gewählten Zeilen als Text kopieren.</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>E&amp;xportieren…</translation>
    </message>
    <message>
        <source>Save the findings as JSON Lines, as quillmoor-cli --pages --check --json writes them.</source>
        <translation>Die Funde als JSON Lines speichern, wie quillmoor-cli --pages --check --json sie schreibt.</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Funde</translation>
    </message>
    <message>
        <source>Double-click a row to open its file in your editor.</source>
        <translation>Doppelklicken Sie eine Zeile, um ihre Datei in Ihrem Editor zu öffnen.</translation>
    </message>
    <message>
        <source>Decoder file</source>
        <translation>Decoder-Datei</translation>
    </message>
    <message>
        <source>Link text by lan&amp;guage:</source>
        <translation>Linktext je &amp;Sprache:</translation>
    </message>
    <message>
        <source>A language&apos;s own link text, as a language tag, &quot;=&quot; and the text: de=an mich. Separate several with &quot;;&quot;. Left empty, each link reads a phrase in the language of its place.</source>
        <translation>Der eigene Linktext einer Sprache, als Sprachkennung, „=“ und Text: de=an mich. Mehrere mit „;“ trennen. Leer gelassen, zeigt jeder Link eine Wendung in der Sprache seiner Stelle.</translation>
    </message>
    <message>
        <source>de=an mich; fr=m&apos;écrire</source>
        <translation>de=an mich; fr=m&apos;écrire</translation>
    </message>
    <message>
        <source>Link text by language</source>
        <translation>Linktext je Sprache</translation>
    </message>
    <message>
        <source>Page for visitors without scripts</source>
        <translation>Seite für Besucher ohne Skripte</translation>
    </message>
    <message>
        <source>&amp;Write the Page</source>
        <translation>Seite sc&amp;hreiben</translation>
    </message>
    <message>
        <source>Write quillmoor.html at the top of the folder, as quillmoor-cli --write-fallback does: a page in the languages of the site that says the addresses are hidden and how to see them.</source>
        <translation>quillmoor.html oben in den Ordner schreiben, wie quillmoor-cli --write-fallback es tut: eine Seite in den Sprachen der Website, die sagt, dass die Adressen verborgen sind und wie man sie sieht.</translation>
    </message>
    <message>
        <source>What every link reads instead of the address, in every language. Left empty, each link reads a phrase in the language of its place (&quot;this email address&quot; in English).</source>
        <translation>Was jeder Link statt der Adresse zeigt, in jeder Sprache. Leer gelassen, zeigt jeder Link eine Wendung in der Sprache seiner Stelle („this email address“ auf Englisch).</translation>
    </message>
    <message>
        <source>Ope&amp;n Folder</source>
        <translation>Ordner ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open the folder in the desktop&apos;s file manager</source>
        <translation>Den Ordner in der Dateiverwaltung der Arbeitsumgebung öffnen</translation>
    </message>
    <message>
        <source>Write &amp;quillmoor.js</source>
        <translation>&amp;quillmoor.js schreiben</translation>
    </message>
    <message>
        <source>Write the decoder at the top of the folder, as quillmoor-cli --write-decoder does.</source>
        <translation>Den Decoder oben in den Ordner schreiben, wie quillmoor-cli --write-decoder es tut.</translation>
    </message>
</context>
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
    <message>
        <source>Usage: quillmoor [Qt options]
  or:  quillmoor --sites [FOLDER] [Qt options]
  or:  quillmoor --help | --version
</source>
        <translation>Aufruf: quillmoor [Qt-Optionen]
  oder: quillmoor --sites [ORDNER] [Qt-Optionen]
  oder: quillmoor --help | --version
</translation>
    </message>
    <message>
        <source>With --sites, open the site window instead: check a folder of a web site for the
addresses a harvester would find in it, and scramble them in its pages, as
quillmoor-cli --pages does; FOLDER, where given, is the folder it opens with.
</source>
        <translation>Mit --sites stattdessen das Website-Fenster öffnen: einen Ordner einer Website auf
die Adressen prüfen, die ein Adressensammler darin fände, und sie in seinen Seiten
verschleiern, wie quillmoor-cli --pages es tut; ORDNER ist, wo angegeben, der
Ordner, mit dem es sich öffnet.
</translation>
    </message>
    <message>
        <source>It takes the options of every Qt program, such as -platform NAME and -style NAME.
      --sites    open the site window
  -h, --help     display this help and exit
      --version  output version information and exit
</source>
        <translation>Es nimmt die Optionen jedes Qt-Programms an, etwa -platform NAME und -style NAME.
      --sites    das Website-Fenster öffnen
  -h, --help     diese Hilfe anzeigen und beenden
      --version  Versionsinformation anzeigen und beenden
</translation>
    </message>
</context>
<context>
    <name>quillmoor::SiteFindingsModel</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>What was done</source>
        <translation>Was geschah</translation>
    </message>
</context>
<context>
    <name>quillmoor::SiteWindow</name>
    <message>
        <source>Scramble the site</source>
        <translation>Die Website verschleiern</translation>
    </message>
    <message numerus="yes">
        <source>Rewrite %n page(s) in %1? Each page is replaced where it is; keep a copy of the folder if you may want the pages as they were.</source>
        <translation>
            <numerusform>%n Seite in %1 umschreiben? Jede Seite wird an Ort und Stelle ersetzt; bewahren Sie eine Kopie des Ordners auf, wenn Sie die Seiten vielleicht wie zuvor brauchen.</numerusform>
            <numerusform>%n Seiten in %1 umschreiben? Jede Seite wird an Ort und Stelle ersetzt; bewahren Sie eine Kopie des Ordners auf, wenn Sie die Seiten vielleicht wie zuvor brauchen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%v of %m pages</source>
        <translation>%v von %m Seiten</translation>
    </message>
    <message>
        <source>Choose the site&apos;s folder</source>
        <translation>Den Ordner der Website auswählen</translation>
    </message>
    <message>
        <source>scrambled</source>
        <translation>verschleiert</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n page(s); the pages not yet reached are as they were.</source>
        <translation>
            <numerusform>Nach %n Seite angehalten; die noch nicht erreichten Seiten sind wie zuvor.</numerusform>
            <numerusform>Nach %n Seiten angehalten; die noch nicht erreichten Seiten sind wie zuvor.</numerusform>
        </translation>
    </message>
    <message>
        <source>The run stopped: %1</source>
        <translation>Der Lauf wurde beendet: %1</translation>
    </message>
    <message>
        <source>The scrambled links need the decoder: save it as %1, so that the pages load it from /quillmoor.js (quillmoor-cli --write-decoder %1 writes it).</source>
        <translation>Die verschleierten Links brauchen den Decoder: speichern Sie ihn als %1, damit die Seiten ihn von /quillmoor.js laden (quillmoor-cli --write-decoder %1 schreibt ihn).</translation>
    </message>
    <message>
        <source>Export the findings</source>
        <translation>Die Funde exportieren</translation>
    </message>
    <message>
        <source>JSON Lines (*.jsonl)</source>
        <translation>JSON Lines (*.jsonl)</translation>
    </message>
    <message>
        <source>The findings could not be saved: %1</source>
        <translation>Die Funde konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Visitors without scripts who click a link will get &quot;not found&quot;: the folder has no quillmoor.html, where the links lead for them.</source>
        <translation>Besucher ohne Skripte, die einen Link anklicken, bekommen „nicht gefunden“: Der Ordner hat keine quillmoor.html, wohin die Links sie führen.</translation>
    </message>
    <message>
        <source>Written: %1, in the languages of the site&apos;s pages.</source>
        <translation>Geschrieben: %1, in den Sprachen der Seiten der Website.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Stopping after the pages in hand…</source>
        <translation>Wird nach den Seiten in Arbeit beendet …</translation>
    </message>
    <message>
        <source>Stopped before any page was read; nothing was changed.</source>
        <translation>Beendet, bevor eine Seite gelesen wurde; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>%1 is inside the site&apos;s folder: the web server would publish it, and every address it names with it. Save it there anyway?</source>
        <translation>%1 liegt im Ordner der Website: Der Webserver würde die Datei veröffentlichen und mit ihr jede Adresse, die sie nennt. Trotzdem dort speichern?</translation>
    </message>
    <message>
        <source>Written: %1.</source>
        <translation>Geschrieben: %1.</translation>
    </message>
    <message numerus="yes">
        <source>A scramble rewrites %n page(s).</source>
        <translation>
            <numerusform>Verschleiern schreibt %n Seite um.</numerusform>
            <numerusform>Verschleiern schreibt %n Seiten um.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n address(es) would stay as they are: see why in the table.</source>
        <translation>
            <numerusform>%n Adresse bliebe, wie sie ist: warum, steht in der Tabelle.</numerusform>
            <numerusform>%n Adressen blieben, wie sie sind: warum, steht in der Tabelle.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>A run is going on. Stop it after the pages in hand and close the window?</source>
        <translation>Ein Lauf ist im Gang. Nach den Seiten in Arbeit beenden und das Fenster schließen?</translation>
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
