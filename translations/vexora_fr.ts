<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CountryList</name>
    <message>
        <source>1 name</source>
        <translation>1 nom</translation>
    </message>
    <message>
        <source>%1 names</source>
        <translation>%1 noms</translation>
    </message>
    <message>
        <source>item %1 contains a NUL character, which cannot be part of a file name.</source>
        <translation>l’élément %1 contient un caractère NUL, qui ne peut pas faire partie d’un nom de fichier.</translation>
    </message>
    <message>
        <source>item %1 contains a control character (code %2), which cannot be part of a file name.</source>
        <translation>l’élément %1 contient un caractère de contrôle (code %2), qui ne peut pas faire partie d’un nom de fichier.</translation>
    </message>
    <message>
        <source>item %1 is empty.</source>
        <translation>l’élément %1 est vide.</translation>
    </message>
    <message>
        <source>item %1 (&quot;%2&quot;) contains a slash or backslash, which would change the folder its pictures are read from.</source>
        <translation>l’élément %1 («&#xa0;%2&#xa0;») contient une barre oblique ou une barre oblique inverse, qui changerait le dossier d’où ses images sont lues.</translation>
    </message>
    <message>
        <source>item %1 is &quot;%2&quot;, which names a folder, not a country.</source>
        <translation>l’élément %1 est «&#xa0;%2&#xa0;», qui désigne un dossier, pas un pays.</translation>
    </message>
    <message>
        <source>its first %1 KiB do not hold ten complete names; it is far too long for a list of ten countries.</source>
        <translation>ses %1 premiers Kio ne contiennent pas dix noms complets; il est bien trop long pour une liste de dix pays.</translation>
    </message>
    <message>
        <source>it holds no names; 10 are needed.</source>
        <translation>il ne contient aucun nom; il en faut 10.</translation>
    </message>
    <message>
        <source>it holds only %1; 10 are needed.</source>
        <translation>il ne contient que %1; il en faut 10.</translation>
    </message>
    <message>
        <source>item %1 opens a double quote that is not closed within the first %2 KiB.</source>
        <translation>l’élément %1 ouvre des guillemets qui ne sont pas fermés dans les %2 premiers Kio.</translation>
    </message>
    <message>
        <source>item %1 opens a double quote that is never closed.</source>
        <translation>l’élément %1 ouvre des guillemets qui ne sont jamais fermés.</translation>
    </message>
    <message>
        <source>item %1 has text after its closing double quote.</source>
        <translation>l’élément %1 contient du texte après les guillemets fermants.</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; appears twice (items %2 and %3); the names must differ.</source>
        <translation>le nom «&#xa0;%1&#xa0;» apparaît deux fois (éléments %2 et %3); les noms doivent être différents.</translation>
    </message>
    <message>
        <source>the file is missing.</source>
        <translation>le fichier est introuvable.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>c’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>it cannot be opened (%1).</source>
        <translation>impossible de l’ouvrir (%1).</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation>impossible de le lire (%1).</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Learn2</source>
        <translation>Apprendre 2</translation>
    </message>
    <message>
        <source>Match Flag and Name</source>
        <translation>Associe chaque drapeau à son nom</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Drapeau</translation>
    </message>
    <message>
        <source>Pick flag %1</source>
        <translation>Choisir le drapeau %1</translation>
    </message>
    <message>
        <source>National Flag</source>
        <translation>Drapeau national</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Alphabetic</source>
        <translation>De A à Z</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Click on NEXT to Continue</source>
        <translation>Clique sur SUIVANT pour continuer.</translation>
    </message>
    <message>
        <source>Press Start to Continue</source>
        <translation>Appuie sur DÉMARRER pour continuer.</translation>
    </message>
    <message>
        <source>Corect</source>
        <translation>Bonne réponse!</translation>
    </message>
    <message>
        <source>Four new flags</source>
        <translation>Quatre nouveaux drapeaux</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Learn1</source>
        <translation>Apprendre 1</translation>
    </message>
    <message>
        <source>Country name</source>
        <translation>Nom du pays</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Drapeau</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Choisis le mode</translation>
    </message>
    <message>
        <source>Show Name</source>
        <comment>option: each card shows its name</comment>
        <translation>Afficher le nom</translation>
    </message>
    <message>
        <source>Hide Name</source>
        <translation>Cacher le nom</translation>
    </message>
    <message>
        <source>Select Method</source>
        <translation>Choisis l’ordre</translation>
    </message>
    <message>
        <source>Alphabetic</source>
        <translation>De A à Z</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Show Name</source>
        <comment>button: shows the name of the card on screen</comment>
        <translation>Voir le nom</translation>
    </message>
    <message>
        <source>Shows the name of the flag on the card</source>
        <translation>Affiche le nom du drapeau de la carte</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Click on NEXT to Continue</source>
        <translation>Clique sur SUIVANT pour continuer.</translation>
    </message>
    <message>
        <source>Press Start To Continue</source>
        <translation>Appuie sur DÉMARRER pour continuer.</translation>
    </message>
    <message>
        <source>Press Start to Continue</source>
        <translation>Appuie sur DÉMARRER pour continuer.</translation>
    </message>
    <message>
        <source>Card %1 of %2: %3</source>
        <translation>Carte %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Card %1 of %2</source>
        <translation>Carte %1 sur %2</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Self Test</source>
        <translation>Autoévaluation</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Drapeau</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Alphabetic</source>
        <translation>De A à Z</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Réponse %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Select either ALPHABET or RANDOM <byte value="xd"/>
<byte value="xd"/>
                    then<byte value="xd"/>
<byte value="xd"/>
      Click on NEXT to Continue</source>
        <translation>Choisis DE A À Z ou AU HASARD.

Puis clique sur SUIVANT pour continuer.</translation>
    </message>
    <message>
        <source>Press Start to Continue</source>
        <translation>Appuie sur DÉMARRER pour continuer.</translation>
    </message>
    <message>
        <source>             Correct</source>
        <translation>Bonne réponse!</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Essaie encore!</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Question %1 sur %2</translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Learn 1</source>
        <translation>Apprendre 1</translation>
    </message>
    <message>
        <source>Learn 2</source>
        <translation>Apprendre 2</translation>
    </message>
    <message>
        <source>Self Test</source>
        <translation>Autoévaluation</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>The file &quot;%1&quot; cannot be used:
%2</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est inutilisable&#xa0;:
%2</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>it is not a BMP picture.</source>
        <translation>ce n’est pas une image BMP.</translation>
    </message>
    <message>
        <source>its picture size cannot be read; the file is damaged.</source>
        <translation>la taille de l’image est illisible; le fichier est endommagé.</translation>
    </message>
    <message>
        <source>it claims to be %1 x %2 pixels; at most %3 on a side is accepted.</source>
        <translation>il annonce %1 × %2 pixels; on accepte au plus %3 pixels par côté.</translation>
    </message>
    <message>
        <source>the picture cannot be read (the file is cut short).</source>
        <translation>l’image est illisible (le fichier est incomplet).</translation>
    </message>
    <message>
        <source>the picture cannot be read (%1).</source>
        <translation>l’image est illisible (%1).</translation>
    </message>
    <message>
        <source>the file is missing.</source>
        <translation>le fichier est introuvable.</translation>
    </message>
    <message>
        <source>it is not a file.</source>
        <translation>ce n’est pas un fichier.</translation>
    </message>
    <message>
        <source>it cannot be opened (%1).</source>
        <translation>impossible de l’ouvrir (%1).</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Waving flag</source>
        <translation>Drapeau au vent</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Infos système...</translation>
    </message>
    <message>
        <source>System Info...</source>
        <translation>Informations système...</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>This program is provided as is, for learning only, without warranty of any kind.</source>
        <translation>Ce programme est fourni tel quel, uniquement pour apprendre, sans aucune garantie.</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment.</translation>
    </message>
</context>
<context>
    <name>frmHelp1</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Aide 1 – Informations générales</translation>
    </message>
    <message>
        <source>1. Vexora teaches the flags of North America</source>
        <translation>1. Vexora enseigne les drapeaux d’Amérique du Nord</translation>
    </message>
    <message>
        <source>2. Other software is available at:  </source>
        <translation>2. Autres logiciels offerts sur&#xa0;:</translation>
    </message>
    <message>
        <source>3. This program was designed by Tolvane Associates</source>
        <translation>3. Ce programme a été conçu par Tolvane Associates</translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <translation>4. Envoie tes questions à&#xa0;:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Flags of North America</source>
        <translation>Drapeaux d’Amérique du Nord</translation>
    </message>
</context>
<context>
    <name>org.tolvane.Vexora.desktop</name>
    <message>
        <source>Flag Tutor</source>
        <translation>Apprentissage des drapeaux</translation>
    </message>
    <message>
        <source>Learn the national flags of the countries of North America</source>
        <translation>Apprendre les drapeaux nationaux des pays d’Amérique du Nord</translation>
    </message>
    <message>
        <source>flags;countries;geography;quiz;North America;</source>
        <extracomment>Search words for launchers, each ended by a semicolon. A language may add the names it gives the region, such as Central America.</extracomment>
        <translation>drapeaux;pays;géographie;quiz;Amérique du Nord;Amérique centrale;</translation>
    </message>
</context>
<context>
    <name>org.tolvane.Vexora.metainfo.xml</name>
    <message>
        <source>Learn the national flags of North America</source>
        <translation>Apprendre les drapeaux nationaux d’Amérique du Nord</translation>
    </message>
    <message>
        <source>Vexora teaches the national flags of the ten countries of North America with flash cards, a flag-and-name matching exercise and a multiple-choice self test.</source>
        <translation>Vexora enseigne les drapeaux nationaux des dix pays d’Amérique du Nord avec des cartes éclair, un exercice pour associer drapeaux et noms et une autoévaluation à choix multiples.</translation>
    </message>
    <message>
        <source>The flash cards of Learn 1</source>
        <translation>Les cartes éclair d’Apprendre 1</translation>
    </message>
    <message>
        <source>First release.</source>
        <translation>Première version.</translation>
    </message>
</context>
</TS>
