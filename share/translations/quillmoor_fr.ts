<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <source>Usage: quillmoor [Qt options]
  or:  quillmoor --help | --version
</source>
        <translation>Usage&#xa0;: quillmoor [options de Qt]
  ou&#xa0;:  quillmoor --help | --version
</translation>
    </message>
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
        <source>It takes the options of every Qt program, such as -platform NAME and -style NAME.
  -h, --help     display this help and exit
      --version  output version information and exit
</source>
        <translation>Il accepte les options de tout programme Qt, comme -platform NOM et -style NOM.
  -h, --help     afficher cette aide et quitter
      --version  afficher les informations de version et quitter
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
