<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>SiteWindow</name>
    <message>
        <source>Scramble a site</source>
        <translation>Brouiller un site</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>The folder that holds the site&apos;s pages, as it is published. You can also drop a folder on the window.</source>
        <translation>Le dossier qui contient les pages du site, tel qu’il est publié. Vous pouvez aussi déposer un dossier sur la fenêtre.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>C&amp;hoose…</source>
        <translation>C&amp;hoisir…</translation>
    </message>
    <message>
        <source>Choose the site&apos;s folder</source>
        <translation>Choisir le dossier du site</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Link text:</source>
        <translation>Texte du &amp;lien&#xa0;:</translation>
    </message>
    <message>
        <source>Link text</source>
        <translation>Texte du lien</translation>
    </message>
    <message>
        <source>For a strict &amp;Content Security Policy</source>
        <translation>Pour une &amp;Content Security Policy stricte</translation>
    </message>
    <message>
        <source>Links without inline scripts, opened by the file quillmoor.js, which the site must publish. Choose this if your site forbids inline scripts.</source>
        <translation>Des liens sans script en ligne, ouverts par le fichier quillmoor.js, que le site doit publier. Choisissez ceci si votre site interdit les scripts en ligne.</translation>
    </message>
    <message>
        <source>Show the &amp;address after a click</source>
        <translation>Afficher l’&amp;adresse après un clic</translation>
    </message>
    <message>
        <source>After a click, the link reads the address itself, so that visitors without a mail program can copy it.</source>
        <translation>Après un clic, le lien affiche l’adresse elle-même, pour que les visiteurs sans logiciel de courriel puissent la copier.</translation>
    </message>
    <message>
        <source>&amp;Domains to leave as they are:</source>
        <translation>Do&amp;maines à laisser tels quels&#xa0;:</translation>
    </message>
    <message>
        <source>Addresses at these domains, or below them, stay readable, such as a public help desk. Separate domains with spaces or commas.</source>
        <translation>Les adresses de ces domaines, ou de leurs sous-domaines, restent lisibles, comme celle d’un service d’assistance public. Séparez les domaines par des espaces ou des virgules.</translation>
    </message>
    <message>
        <source>Domains to leave as they are</source>
        <translation>Domaines à laisser tels quels</translation>
    </message>
    <message>
        <source>Folders to leave &amp;out:</source>
        <translation>Dossiers à &amp;exclure&#xa0;:</translation>
    </message>
    <message>
        <source>Folders or files the program does not touch, by name (vendor) or by path in the site (docs/old). Separate them with spaces or commas.</source>
        <translation>Les dossiers ou fichiers que le programme ne touche pas, par nom (vendor) ou par chemin dans le site (docs/old). Séparez-les par des espaces ou des virgules.</translation>
    </message>
    <message>
        <source>Folders to leave out</source>
        <translation>Dossiers à exclure</translation>
    </message>
    <message>
        <source>Chec&amp;k</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>Read every file of the site and list each address a harvester would find. Nothing is changed.</source>
        <translation>Lire chaque fichier du site et lister chaque adresse qu’un collecteur trouverait. Rien n’est modifié.</translation>
    </message>
    <message>
        <source>&amp;Scramble</source>
        <translation>&amp;Brouiller</translation>
    </message>
    <message>
        <source>Rewrite the site&apos;s pages where they are, so that no address stands in them in plain text.</source>
        <translation>Réécrire les pages du site là où elles sont, pour qu’aucune adresse n’y figure en clair.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop after the pages in hand; no page is left half-written.</source>
        <translation>S’arrêter après les pages en cours&#xa0;; aucune page n’est laissée à moitié écrite.</translation>
    </message>
    <message>
        <source>%v of %m pages</source>
        <translation>%v pages sur %m</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Current file</source>
        <translation>Fichier en cours</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Show only what was lef&amp;t</source>
        <translation>N’afficher que ce qui est res&amp;té</translation>
    </message>
    <message>
        <source>Hide the addresses that were scrambled, and list only those left in plain text and why.</source>
        <translation>Masquer les adresses brouillées et ne lister que celles laissées en clair, avec la raison.</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>Copy the selected rows as text.</source>
        <translation>Copier les lignes choisies comme texte.</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>Save the findings as JSON Lines, as quillmoor-cli --pages --check --json writes them.</source>
        <translation>Enregistrer les constats en JSON Lines, comme les écrit quillmoor-cli --pages --check --json.</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Constats</translation>
    </message>
    <message>
        <source>Double-click a row to open its file in your editor.</source>
        <translation>Double-cliquez sur une ligne pour ouvrir son fichier dans votre éditeur.</translation>
    </message>
    <message>
        <source>Decoder file</source>
        <translation>Fichier du décodeur</translation>
    </message>
    <message>
        <source>Link text by lan&amp;guage:</source>
        <translation>Texte du lien par lan&amp;gue&#xa0;:</translation>
    </message>
    <message>
        <source>A language&apos;s own link text, as a language tag, &quot;=&quot; and the text: de=an mich. Separate several with &quot;;&quot;. Left empty, each link reads a phrase in the language of its place.</source>
        <translation>Le texte de lien propre à une langue, sous la forme d’une étiquette de langue, «&#xa0;=&#xa0;» et du texte&#xa0;: de=an mich. Séparez-en plusieurs par «&#xa0;;&#xa0;». Laissé vide, chaque lien affiche une tournure dans la langue de sa place.</translation>
    </message>
    <message>
        <source>de=an mich; fr=m&apos;écrire</source>
        <translation>de=an mich; fr=m&apos;écrire</translation>
    </message>
    <message>
        <source>Link text by language</source>
        <translation>Texte du lien par langue</translation>
    </message>
    <message>
        <source>Page for visitors without scripts</source>
        <translation>Page pour les visiteurs sans scripts</translation>
    </message>
    <message>
        <source>&amp;Write the Page</source>
        <translation>Éc&amp;rire la page</translation>
    </message>
    <message>
        <source>Write quillmoor.html at the top of the folder, as quillmoor-cli --write-fallback does: a page in the languages of the site that says the addresses are hidden and how to see them.</source>
        <translation>Écrire quillmoor.html en haut du dossier, comme le fait quillmoor-cli --write-fallback&#xa0;: une page dans les langues du site qui dit que les adresses sont masquées et comment les voir.</translation>
    </message>
    <message>
        <source>What every link reads instead of the address, in every language. Left empty, each link reads a phrase in the language of its place (&quot;this email address&quot; in English).</source>
        <translation>Ce qu’affiche chaque lien à la place de l’adresse, dans toutes les langues. Laissé vide, chaque lien affiche une tournure dans la langue de sa place («&#xa0;this email address&#xa0;» en anglais).</translation>
    </message>
    <message>
        <source>Ope&amp;n Folder</source>
        <translation>Ouvrir le do&amp;ssier</translation>
    </message>
    <message>
        <source>Open the folder in the desktop&apos;s file manager</source>
        <translation>Ouvrir le dossier dans le gestionnaire de fichiers du bureau</translation>
    </message>
    <message>
        <source>Write &amp;quillmoor.js</source>
        <translation>Écrire &amp;quillmoor.js</translation>
    </message>
    <message>
        <source>Write the decoder at the top of the folder, as quillmoor-cli --write-decoder does.</source>
        <translation>Écrire le décodeur en haut du dossier, comme le fait quillmoor-cli --write-decoder.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version: 1.0.1.1</source>
        <translation>Version&#xa0;: 1.0.1.1</translation>
    </message>
    <message>
        <source>Published by Fenwright, MIT licence</source>
        <translation>Publié par Fenwright, licence MIT</translation>
    </message>
    <message>
        <source>For more information about this product, please visit</source>
        <translation>Pour en savoir plus sur ce produit, rendez-vous sur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Addresses</source>
        <translation>Adresses</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Courriel&#xa0;:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Generated text</source>
        <translation>Texte généré</translation>
    </message>
    <message>
        <source>Remove selected address</source>
        <translation>Retirer l’adresse choisie</translation>
    </message>
    <message>
        <source>Scramble addresses</source>
        <translation>Brouiller les adresses</translation>
    </message>
    <message>
        <source>by Fenwright</source>
        <translation>par Fenwright</translation>
    </message>
    <message>
        <source>In addition, generate a list of false email addresses</source>
        <translation>Générer aussi une liste de fausses adresses</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>quillmoor</name>
    <message>
        <source>Open the Quillmoor window: type the e-mail addresses for a web page into its
list, and it writes a block of HTML and JavaScript in which every address is an
&quot;Email me!&quot; link and stands only as octal escapes.
</source>
        <translation>Ouvre la fenêtre de Quillmoor&#xa0;: saisissez dans sa liste les adresses e-mail
d’une page web, et elle écrit un bloc de HTML et de JavaScript où chaque
adresse est un lien «&#xa0;Email me!&#xa0;» et n’apparaît qu’en séquences octales.
</translation>
    </message>
    <message>
        <source>quillmoor-cli writes the same text from a terminal or a site build, and rewrites
whole sites with --pages.
</source>
        <translation>quillmoor-cli écrit le même texte depuis un terminal ou la construction d’un
site, et réécrit des sites entiers avec --pages.
</translation>
    </message>
    <message>
        <source>Home page: &lt;https://quillmoor.example.org/&gt;
</source>
        <translation>Page d’accueil&#xa0;: &lt;https://quillmoor.example.org/&gt;
</translation>
    </message>
    <message>
        <source>Usage: quillmoor [Qt options]
  or:  quillmoor --sites [FOLDER] [Qt options]
  or:  quillmoor --help | --version
</source>
        <translation>Usage&#xa0;: quillmoor [options de Qt]
  ou&#xa0;:  quillmoor --sites [DOSSIER] [options de Qt]
  ou&#xa0;:  quillmoor --help | --version
</translation>
    </message>
    <message>
        <source>With --sites, open the site window instead: check a folder of a web site for the
addresses a harvester would find in it, and scramble them in its pages, as
quillmoor-cli --pages does; FOLDER, where given, is the folder it opens with.
</source>
        <translation>Avec --sites, ouvrir plutôt la fenêtre des sites&#xa0;: vérifier un dossier de site web
pour les adresses qu’un collecteur y trouverait, et les brouiller dans ses pages,
comme le fait quillmoor-cli --pages&#xa0;; DOSSIER, s’il est donné, est le dossier
avec lequel elle s’ouvre.
</translation>
    </message>
    <message>
        <source>It takes the options of every Qt program, such as -platform NAME and -style NAME.
      --sites    open the site window
  -h, --help     display this help and exit
      --version  output version information and exit
</source>
        <translation>Il accepte les options de tout programme Qt, comme -platform NOM et -style NOM.
      --sites    ouvrir la fenêtre des sites
  -h, --help     afficher cette aide et quitter
      --version  afficher les informations de version et quitter
</translation>
    </message>
</context>
<context>
    <name>quillmoor::SiteFindingsModel</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>What was done</source>
        <translation>Ce qui a été fait</translation>
    </message>
</context>
<context>
    <name>quillmoor::SiteWindow</name>
    <message>
        <source>Scramble the site</source>
        <translation>Brouiller le site</translation>
    </message>
    <message numerus="yes">
        <source>Rewrite %n page(s) in %1? Each page is replaced where it is; keep a copy of the folder if you may want the pages as they were.</source>
        <translation>
            <numerusform>Réécrire %n page dans %1&#xa0;? Chaque page est remplacée là où elle est&#xa0;; gardez une copie du dossier si vous pourriez vouloir les pages telles qu’elles étaient.</numerusform>
            <numerusform>Réécrire %n pages dans %1&#xa0;? Chaque page est remplacée là où elle est&#xa0;; gardez une copie du dossier si vous pourriez vouloir les pages telles qu’elles étaient.</numerusform>
        </translation>
    </message>
    <message>
        <source>%v of %m pages</source>
        <translation>%v pages sur %m</translation>
    </message>
    <message>
        <source>Choose the site&apos;s folder</source>
        <translation>Choisir le dossier du site</translation>
    </message>
    <message>
        <source>scrambled</source>
        <translation>brouillée</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n page(s); the pages not yet reached are as they were.</source>
        <translation>
            <numerusform>Arrêté après %n page&#xa0;; les pages pas encore atteintes sont telles qu’elles étaient.</numerusform>
            <numerusform>Arrêté après %n pages&#xa0;; les pages pas encore atteintes sont telles qu’elles étaient.</numerusform>
        </translation>
    </message>
    <message>
        <source>The run stopped: %1</source>
        <translation>L’exécution s’est arrêtée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The scrambled links need the decoder: save it as %1, so that the pages load it from /quillmoor.js (quillmoor-cli --write-decoder %1 writes it).</source>
        <translation>Les liens brouillés ont besoin du décodeur&#xa0;: enregistrez-le sous %1, pour que les pages le chargent depuis /quillmoor.js (quillmoor-cli --write-decoder %1 l’écrit).</translation>
    </message>
    <message>
        <source>Export the findings</source>
        <translation>Exporter les constats</translation>
    </message>
    <message>
        <source>JSON Lines (*.jsonl)</source>
        <translation>JSON Lines (*.jsonl)</translation>
    </message>
    <message>
        <source>The findings could not be saved: %1</source>
        <translation>Les constats n’ont pas pu être enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Visitors without scripts who click a link will get &quot;not found&quot;: the folder has no quillmoor.html, where the links lead for them.</source>
        <translation>Les visiteurs sans scripts qui cliquent sur un lien obtiendront «&#xa0;introuvable&#xa0;»&#xa0;: le dossier n’a pas de quillmoor.html, où les liens les mènent.</translation>
    </message>
    <message>
        <source>Written: %1, in the languages of the site&apos;s pages.</source>
        <translation>Écrit&#xa0;: %1, dans les langues des pages du site.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n’a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>Stopping after the pages in hand…</source>
        <translation>Arrêt après les pages en cours…</translation>
    </message>
    <message>
        <source>Stopped before any page was read; nothing was changed.</source>
        <translation>Arrêté avant qu’une page soit lue&#xa0;; rien n’a été modifié.</translation>
    </message>
    <message>
        <source>%1 is inside the site&apos;s folder: the web server would publish it, and every address it names with it. Save it there anyway?</source>
        <translation>%1 se trouve dans le dossier du site&#xa0;: le serveur web le publierait, et avec lui chaque adresse qu’il nomme. L’enregistrer là quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Written: %1.</source>
        <translation>Écrit&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>A scramble rewrites %n page(s).</source>
        <translation>
            <numerusform>Un brouillage réécrit %n page.</numerusform>
            <numerusform>Un brouillage réécrit %n pages.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n address(es) would stay as they are: see why in the table.</source>
        <translation>
            <numerusform>%n adresse resterait telle quelle&#xa0;: voyez pourquoi dans le tableau.</numerusform>
            <numerusform>%n adresses resteraient telles quelles&#xa0;: voyez pourquoi dans le tableau.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>A run is going on. Stop it after the pages in hand and close the window?</source>
        <translation>Un traitement est en cours. L’arrêter après les pages en cours et fermer la fenêtre&#xa0;?</translation>
    </message>
</context>
<context>
    <name>quillmoor::TAboutBox</name>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>quillmoor::WebPageOpener</name>
    <message>
        <source>%1 did not understand its command line.</source>
        <translation>%1 n’a pas compris sa ligne de commande.</translation>
    </message>
    <message>
        <source>%1 could not find the page.</source>
        <translation>%1 n’a pas trouvé la page.</translation>
    </message>
    <message>
        <source>%1 found no program set up to open web pages.</source>
        <translation>%1 n’a trouvé aucun programme configuré pour ouvrir les pages web.</translation>
    </message>
    <message>
        <source>the program that %1 started to open it failed.</source>
        <translation>le programme lancé par %1 pour l’ouvrir a échoué.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 s’est terminé avec le code %2.</translation>
    </message>
    <message>
        <source>%1, which opens web pages on this desktop, could not be started.</source>
        <translation>%1, qui ouvre les pages web sur ce bureau, n’a pas pu être lancé.</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly.</source>
        <translation>%1 s’est arrêté de manière inattendue.</translation>
    </message>
</context>
</TS>
