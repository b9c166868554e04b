<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AccessibleCalculate</name>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>%1 times ten to the %2</source>
        <extracomment>A number in exponent form as it is spoken: %1 is the number before the exponent (1.00), %2 the exponent with its sign in words (minus 6).</extracomment>
        <translation>%1 fois dix puissance %2</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>A result as it is spoken: %1 is the quantity (Resistance R4), %2 the number (4.5), %3 the unit in words (kilohms).</extracomment>
        <translation>%1&#xa0;: %2 %3</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two results spoken one after the other: %1 is the first, %2 the second.</extracomment>
        <translation>%1&#xa0;; %2</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>result</source>
        <translation>résultat</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Afficher l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Calculator for five measurement bridges: Wheatstone, Maxwell, Hay, Schering and Wien.</source>
        <translation>Calculatrice pour cinq ponts de mesure&#xa0;: Wheatstone, Maxwell, Hay, Schering et Wien.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options (-platform, -style, -reverse, ...) are taken as well; any other option is refused.</source>
        <translation>Les options propres à Qt (-platform, -style, -reverse…) sont également acceptées&#xa0;; toute autre option est refusée.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; &apos;%1 --help&apos; lists the options</source>
        <translation>%1&#xa0;: option inconnue «&#xa0;%2&#xa0;»&#xa0;; «&#xa0;%1 --help&#xa0;» affiche les options</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>cannot open an X11 display (%1): set DISPLAY to a running X server, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>impossible d’ouvrir un affichage X11 (%1)&#xa0;: faites pointer DISPLAY vers un serveur X en marche, ou utilisez QT_QPA_PLATFORM=offscreen pour fonctionner sans affichage</translation>
    </message>
    <message>
        <source>cannot open the X11 display (%1, DISPLAY=%2): set DISPLAY to a running X server, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>impossible d’ouvrir l’affichage X11 (%1, DISPLAY=%2)&#xa0;: faites pointer DISPLAY vers un serveur X en marche, ou utilisez QT_QPA_PLATFORM=offscreen pour fonctionner sans affichage</translation>
    </message>
    <message>
        <source>cannot open a Wayland display (%1): set WAYLAND_DISPLAY to the socket of a running Wayland compositor, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>impossible d’ouvrir un affichage Wayland (%1)&#xa0;: faites pointer WAYLAND_DISPLAY vers le socket d’un compositeur Wayland en marche, ou utilisez QT_QPA_PLATFORM=offscreen pour fonctionner sans affichage</translation>
    </message>
    <message>
        <source>cannot open the Wayland display (%1, WAYLAND_DISPLAY=%2): set WAYLAND_DISPLAY to the socket of a running Wayland compositor, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>impossible d’ouvrir l’affichage Wayland (%1, WAYLAND_DISPLAY=%2)&#xa0;: faites pointer WAYLAND_DISPLAY vers le socket d’un compositeur Wayland en marche, ou utilisez QT_QPA_PLATFORM=offscreen pour fonctionner sans affichage</translation>
    </message>
    <message>
        <source>no window system plugin &quot;%1&quot;: install the package %2, or set QT_QPA_PLATFORM to one of those installed: %3</source>
        <translation>aucun greffon de système de fenêtrage «&#xa0;%1&#xa0;»&#xa0;: installez le paquet %2 ou donnez à QT_QPA_PLATFORM le nom de l’un des greffons installés&#xa0;: %3</translation>
    </message>
    <message>
        <source>no window system plugin for the %1 session%2: install the package %3</source>
        <translation>aucun greffon de système de fenêtrage pour la session %1%2&#xa0;: installez le paquet %3</translation>
    </message>
    <message>
        <source>no window system plugin &quot;%1&quot;: set QT_QPA_PLATFORM to one of those installed: %2</source>
        <translation>aucun greffon de système de fenêtrage «&#xa0;%1&#xa0;»&#xa0;: donnez à QT_QPA_PLATFORM le nom de l’un des greffons installés&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot open a display: set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland), or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>impossible d’ouvrir un affichage&#xa0;: définissez DISPLAY (X11) ou WAYLAND_DISPLAY (Wayland), ou utilisez QT_QPA_PLATFORM=offscreen pour fonctionner sans affichage</translation>
    </message>
    <message>
        <source>cannot open the display (%1): set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running display server, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>impossible d’ouvrir l’affichage (%1)&#xa0;: faites pointer DISPLAY (X11) ou WAYLAND_DISPLAY (Wayland) vers un serveur d’affichage en marche, ou utilisez QT_QPA_PLATFORM=offscreen pour fonctionner sans affichage</translation>
    </message>
    <message>
        <source>no window system plugin &quot;windows&quot;: install Quorvane again, its folder lacks platforms\qwindows.dll</source>
        <translation>aucun greffon de système de fenêtrage «&#xa0;windows&#xa0;»&#xa0;: réinstallez Quorvane, son dossier ne contient pas platforms\qwindows.dll</translation>
    </message>
    <message>
        <source>cannot open the Windows desktop%1: start the program in a user&apos;s desktop session, or set QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>impossible d’ouvrir le bureau Windows%1&#xa0;: lancez le programme dans la session de bureau d’un utilisateur, ou utilisez QT_QPA_PLATFORM=offscreen pour fonctionner sans bureau</translation>
    </message>
</context>
<context>
    <name>ReadParameters</name>
    <message>
        <source>Missing parameter value!</source>
        <translation>Il manque une valeur.</translation>
    </message>
    <message>
        <source>Parameter value must be positive!</source>
        <translation>La valeur saisie doit être strictement positive.</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Erreur de saisie</translation>
    </message>
</context>
<context>
    <name>TfBridges</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Circuits électroniques&#xa0;: ponts de mesure</translation>
    </message>
    <message>
        <source>Circuit diagram of the Wheatstone bridge</source>
        <translation>Schéma du pont de Wheatstone</translation>
    </message>
    <message>
        <source>Four resistors in a diamond of the nodes A, B, C and D: R1 from A to D, R2 from A to B, the variable resistor R3 from D to C and the unknown resistor R4 from B to C. A battery feeds A and C, and a galvanometer joins D and B.</source>
        <translation>Quatre résistances en losange entre les nœuds A, B, C et D&#xa0;: R1 de A à D, R2 de A à B, la résistance variable R3 de D à C et la résistance inconnue R4 de B à C. Une pile alimente A et C&#xa0;; un galvanomètre relie D et B.</translation>
    </message>
    <message>
        <source>Wheatstone bridge.</source>
        <translation>Pont de Wheatstone</translation>
    </message>
    <message>
        <source>Wheatstone’s  bridge is a  simple  DC bridge,  which is mainly having  four arms. These  four  arms form a  rhombus or  square  shape and  each  arm  consists of one  resistor.  It is used to  measure  the  value of medium resistance.  The Wheatstone bridge is balanced when no  current flows through the diagonal arm DB. Balancing can be done by varying the resistance value of resistor R3. This allows to calculate the value of the resistance of the unknown resistor R4.</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Le pont de Wheatstone est un pont de mesure simple en courant continu à quatre branches disposées en losange&#xa0;; chaque branche comporte une résistance. Il sert à mesurer les résistances moyennes. Le pont est équilibré lorsqu’aucun courant ne traverse la diagonale DB. On l’équilibre en faisant varier la résistance R3. On peut alors calculer la valeur de la résistance inconnue R4.</translation>
    </message>
    <message>
        <source>Description of the Wheatstone bridge</source>
        <translation>Description du pont de Wheatstone</translation>
    </message>
    <message>
        <source>What the Wheatstone bridge is made of, what it measures and when it is balanced</source>
        <translation>De quoi se compose le pont de Wheatstone, ce qu’il mesure et quand il est équilibré</translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation>Résistances fixes&#xa0;:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Résistance R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Résistance R2</translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation>Résistance variable&#xa0;:</translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Résistance R3</translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation>Résistance inconnue&#xa0;:</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Résistance R4</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Formula:</source>
        <translation>Formule&#xa0;:</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formule</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Pont</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Resistance unit</source>
        <translation>Unité de résistance</translation>
    </message>
    <message>
        <source>Capacitance unit</source>
        <translation>Unité de capacité</translation>
    </message>
    <message>
        <source>Inductance unit</source>
        <translation>Unité d’inductance</translation>
    </message>
    <message>
        <source>Data display</source>
        <translation>Affichage des valeurs</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About &quot;Quorvane&quot;</source>
        <translation>À propos de Quorvane</translation>
    </message>
    <message>
        <source>Electronic circuits.<byte value="xd"/>
Measurement bridges: Wheatstone bridge, Maxwell bridge, Hay bridge, Schering bridge, Wien bridge.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, October 2022</source>
        <translation>Circuits électroniques.<byte value="xd"/>
Ponts de mesure&#xa0;: pont de Wheatstone, pont de Maxwell, pont de Hay, pont de Schering, pont de Wien.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, octobre 2022</translation>
    </message>
    <message>
        <source>R4 equals R3 times the quotient of R2 and R1</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>R4 égale R3 fois le quotient de R2 par R1</translation>
    </message>
    <message>
        <source>&amp;Bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Pont</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Resistance unit</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Unité de &amp;résistance</translation>
    </message>
    <message>
        <source>&amp;Capacitance unit</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Unité de &amp;capacité</translation>
    </message>
    <message>
        <source>&amp;Inductance unit</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Unité d’&amp;inductance</translation>
    </message>
    <message>
        <source>&amp;Data display</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Affichage des valeurs</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Wheatstone bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Pont de &amp;Wheatstone</translation>
    </message>
    <message>
        <source>&amp;Maxwell bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Pont de &amp;Maxwell</translation>
    </message>
    <message>
        <source>&amp;Hay bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Pont de &amp;Hay</translation>
    </message>
    <message>
        <source>&amp;Schering bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Pont de &amp;Schering</translation>
    </message>
    <message>
        <source>W&amp;ien bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Pont de W&amp;ien</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Integer</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Sans décimale</translation>
    </message>
    <message>
        <source>&amp;1 decimal</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;1 décimale</translation>
    </message>
    <message>
        <source>&amp;2 decimals</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;2 décimales</translation>
    </message>
    <message>
        <source>&amp;3 decimals</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;3 décimales</translation>
    </message>
    <message>
        <source>&amp;Keep input values</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Conserver les &amp;valeurs saisies</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>À &amp;propos de Quorvane</translation>
    </message>
</context>
<context>
    <name>TfHay</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Circuits électroniques&#xa0;: ponts de mesure</translation>
    </message>
    <message>
        <source>Hay bridge.</source>
        <translation>Pont de Hay</translation>
    </message>
    <message>
        <source>Hay’s  bridge is an  AC  bridge having  four  arms,  which are  connected in the  form of a  rhombus or  square shape. Two  arms of this  bridge consist of a  single resistor,  one  arm consists of a  series combination of  resistor and  inductor and the other arm consists of a series combination of  resistor and  capacitor.  It is used to  measure the value of high inductance. The Hay  bridge is balanced when the  condition  Z4 = Z2·Z3/Z1 is  fulfilled.  Balancing can be  done by  varying the  resistance value of  resistor R1 and the  capacitance value of capacitor C1. This allows to calculate the inductance of the unknown inductor L4 (and the resistance R4).</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Le pont de Hay est un pont de mesure en courant alternatif à quatre branches disposées en losange. Deux branches comportent chacune une seule résistance, une autre une résistance en série avec une bobine et la dernière une résistance en série avec un condensateur. Il sert à mesurer les fortes inductances. Le pont est équilibré lorsque la condition Z4 = Z2·Z3/Z1 est remplie. On l’équilibre en faisant varier la résistance R1 et la capacité C1. On peut alors calculer l’inductance L4 de la bobine inconnue et sa résistance R4.</translation>
    </message>
    <message>
        <source>Description of the Hay bridge</source>
        <translation>Description du pont de Hay</translation>
    </message>
    <message>
        <source>What the Hay bridge is made of, what it measures and when it is balanced</source>
        <translation>De quoi se compose le pont de Hay, ce qu’il mesure et quand il est équilibré</translation>
    </message>
    <message>
        <source>Circuit diagram of the Hay bridge</source>
        <translation>Schéma du pont de Hay</translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the variable capacitor C1 in series with the variable resistor R1, from A to B the resistor R2, from D to C the resistor R3, and from B to C the unknown inductor L4 in series with the unknown resistor R4. An AC source feeds A and C, and a detector joins D and B.</source>
        <translation>Quatre branches en losange entre les nœuds A, B, C et D&#xa0;: de A à D le condensateur variable C1 en série avec la résistance variable R1, de A à B la résistance R2, de D à C la résistance R3 et de B à C la bobine inconnue L4 en série avec la résistance inconnue R4. Une source alternative alimente A et C&#xa0;; un détecteur relie D et B.</translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation>Résistances fixes&#xa0;:</translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation>Résistance variable&#xa0;:</translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation>Résistance inconnue&#xa0;:</translation>
    </message>
    <message>
        <source>Formulas:</source>
        <translation>Formules&#xa0;:</translation>
    </message>
    <message>
        <source>Variable capacitor:</source>
        <translation>Condensateur variable&#xa0;:</translation>
    </message>
    <message>
        <source>Unknown inductor:</source>
        <translation>Bobine inconnue&#xa0;:</translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation>Source alternative&#xa0;:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Résistance R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Résistance R2</translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Résistance R3</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Résistance R4</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Fréquence f</translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Capacité C1</translation>
    </message>
    <message>
        <source>Inductance L4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Inductance L4</translation>
    </message>
    <message>
        <source>Formula for R4</source>
        <translation>Formule de R4</translation>
    </message>
    <message>
        <source>Formula for L4</source>
        <translation>Formule de L4</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>R4 equals omega squared times C1 squared times R1 times R2 times R3, divided by the sum of 1 and the product of omega squared, R1 squared and C1 squared</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>R4 égale oméga carré fois C1 carré fois R1 fois R2 fois R3, divisé par la somme de 1 et du produit d’oméga carré, de R1 carré et de C1 carré</translation>
    </message>
    <message>
        <source>L4 equals R2 times R3 times C1, divided by the sum of 1 and the product of omega squared, R1 squared and C1 squared</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>L4 égale R2 fois R3 fois C1, divisé par la somme de 1 et du produit d’oméga carré, de R1 carré et de C1 carré</translation>
    </message>
</context>
<context>
    <name>TfMaxwell</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Circuits électroniques&#xa0;: ponts de mesure</translation>
    </message>
    <message>
        <source>Maxwell bridge.</source>
        <translation>Pont de Maxwell</translation>
    </message>
    <message>
        <source>Maxwell’s bridge is an  AC bridge having  four arms,  which are connected in the form of a  rhombus or  square shape.  Two arms of this bridge  consist of a  single resistor, one  arm consists of a series  combination of  resistor and  inductor and the  other arm consists of a parallel  combination of resistor and capacitor.  It is used to  measure the value of  medium inductance.  The Maxwell bridge is  balanced when the  condition  Z4 = Z2·Z3/Z1 is fulfilled.  Balancing can be  done by  varying the  resistance value of  resistor R1 and the capacitance value of capacitor C1. This allows to calculate the inductance of the unknown inductor L4 (and the resistance R4).</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Le pont de Maxwell est un pont de mesure en courant alternatif à quatre branches disposées en losange. Deux branches comportent chacune une seule résistance, une autre une résistance en série avec une bobine et la dernière une résistance en parallèle avec un condensateur. Il sert à mesurer les inductances moyennes. Le pont est équilibré lorsque la condition Z4 = Z2·Z3/Z1 est remplie. On l’équilibre en faisant varier la résistance R1 et la capacité C1. On peut alors calculer l’inductance L4 de la bobine inconnue et sa résistance R4.</translation>
    </message>
    <message>
        <source>Description of the Maxwell bridge</source>
        <translation>Description du pont de Maxwell</translation>
    </message>
    <message>
        <source>What the Maxwell bridge is made of, what it measures and when it is balanced</source>
        <translation>De quoi se compose le pont de Maxwell, ce qu’il mesure et quand il est équilibré</translation>
    </message>
    <message>
        <source>Circuit diagram of the Maxwell bridge</source>
        <translation>Schéma du pont de Maxwell</translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the variable resistor R1 in parallel with the variable capacitor C1, from A to B the resistor R2, from D to C the resistor R3, and from B to C the unknown inductor L4 in series with the unknown resistor R4. An AC source feeds A and C, and a detector joins D and B.</source>
        <translation>Quatre branches en losange entre les nœuds A, B, C et D&#xa0;: de A à D la résistance variable R1 en parallèle avec le condensateur variable C1, de A à B la résistance R2, de D à C la résistance R3 et de B à C la bobine inconnue L4 en série avec la résistance inconnue R4. Une source alternative alimente A et C&#xa0;; un détecteur relie D et B.</translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation>Résistances fixes&#xa0;:</translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation>Résistance variable&#xa0;:</translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation>Résistance inconnue&#xa0;:</translation>
    </message>
    <message>
        <source>Formulas:</source>
        <translation>Formules&#xa0;:</translation>
    </message>
    <message>
        <source>Variable capacitor:</source>
        <translation>Condensateur variable&#xa0;:</translation>
    </message>
    <message>
        <source>Unknown inductor:</source>
        <translation>Bobine inconnue&#xa0;:</translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation>Source alternative&#xa0;:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Résistance R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Résistance R2</translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Résistance R3</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Résistance R4</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Fréquence f</translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Capacité C1</translation>
    </message>
    <message>
        <source>Inductance L4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Inductance L4</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Formules</translation>
    </message>
    <message>
        <source>R4 equals R2 times R3 divided by R1, and L4 equals C1 times R2 times R3</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>R4 égale R2 fois R3 divisé par R1, et L4 égale C1 fois R2 fois R3</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>R4 = R2 · R3 / R1  and  L4 = C1 · R2 · R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it. Only the word between the two formulas is translated.</extracomment>
        <translation>R4 = R2 · R3 / R1  et  L4 = C1 · R2 · R3</translation>
    </message>
</context>
<context>
    <name>TfSchering</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Circuits électroniques&#xa0;: ponts de mesure</translation>
    </message>
    <message>
        <source>Schering bridge.</source>
        <translation>Pont de Schering</translation>
    </message>
    <message>
        <source>Schering’s bridge is an  AC bridge having four arms,  which are connected in the form of a rhombus or square shape.  One arm consists of a  single  resistor,  one arm  consists of  a series  combination of  resistor and  capacitor,  one arm consists of a  single capacitor  and the other arm consists of a  parallel combination of  resistor and  capacitor.  It is used to measure the value of capacitance. The Schering bridge is  balanced when the  condition  Z4 = Z2·Z3/Z1 is  fulfilled.  Balancing can be  done by  varying the  resistance value of  resistor R1 and the capacitance value of capacitor C1. This allows to calculate the capacitance of the unknown capacitor C4 (and the resistance R4).</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Le pont de Schering est un pont de mesure en courant alternatif à quatre branches disposées en losange. Une branche comporte une seule résistance, une autre une résistance en série avec un condensateur, une troisième un seul condensateur et la dernière une résistance en parallèle avec un condensateur. Il sert à mesurer les capacités. Le pont est équilibré lorsque la condition Z4 = Z2·Z3/Z1 est remplie. On l’équilibre en faisant varier la résistance R1 et la capacité C1. On peut alors calculer la capacité C4 du condensateur inconnu et sa résistance R4.</translation>
    </message>
    <message>
        <source>Description of the Schering bridge</source>
        <translation>Description du pont de Schering</translation>
    </message>
    <message>
        <source>What the Schering bridge is made of, what it measures and when it is balanced</source>
        <translation>De quoi se compose le pont de Schering, ce qu’il mesure et quand il est équilibré</translation>
    </message>
    <message>
        <source>Circuit diagram of the Schering bridge</source>
        <translation>Schéma du pont de Schering</translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the variable resistor R1 in parallel with the variable capacitor C1, from A to B the resistor R2, from D to C the capacitor C3, and from B to C the unknown capacitor C4 in series with the unknown resistor R4. An AC source feeds A and C, and a detector joins D and B.</source>
        <translation>Quatre branches en losange entre les nœuds A, B, C et D&#xa0;: de A à D la résistance variable R1 en parallèle avec le condensateur variable C1, de A à B la résistance R2, de D à C le condensateur C3 et de B à C le condensateur inconnu C4 en série avec la résistance inconnue R4. Une source alternative alimente A et C&#xa0;; un détecteur relie D et B.</translation>
    </message>
    <message>
        <source>Fixed resistor:</source>
        <translation>Résistance fixe&#xa0;:</translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation>Résistance variable&#xa0;:</translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation>Résistance inconnue&#xa0;:</translation>
    </message>
    <message>
        <source>Formulas:</source>
        <translation>Formules&#xa0;:</translation>
    </message>
    <message>
        <source>Variable capacitor:</source>
        <translation>Condensateur variable&#xa0;:</translation>
    </message>
    <message>
        <source>Unknown capacitor:</source>
        <translation>Condensateur inconnu&#xa0;:</translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation>Source alternative&#xa0;:</translation>
    </message>
    <message>
        <source>Fixed capacitor:</source>
        <translation>Condensateur fixe&#xa0;:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Résistance R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Résistance R2</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Résistance R4</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Fréquence f</translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Capacité C1</translation>
    </message>
    <message>
        <source>Capacitance C3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Capacité C3</translation>
    </message>
    <message>
        <source>Capacitance C4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Capacité C4</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Formules</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>R4 = R2 · (C1 / C3)  and  C4 = C3 · (R1 / R2)</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it. Only the word between the two formulas is translated.</extracomment>
        <translation>R4 = R2 · (C1 / C3)  et  C4 = C3 · (R1 / R2)</translation>
    </message>
    <message>
        <source>R4 equals R2 times the quotient of C1 and C3, and C4 equals C3 times the quotient of R1 and R2</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>R4 égale R2 fois le quotient de C1 par C3, et C4 égale C3 fois le quotient de R1 par R2</translation>
    </message>
</context>
<context>
    <name>TfWien</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Circuits électroniques&#xa0;: ponts de mesure</translation>
    </message>
    <message>
        <source>Wien bridge.</source>
        <translation>Pont de Wien</translation>
    </message>
    <message>
        <source>Wien’s bridge is an  AC bridge having four arms,  which are connected in the form of a rhombus or square shape.  Two arms consist of a single resistor, one arm consists of a parallel combination of resistor and capacitor and the other arm consists of a series combination of  resistor and  capacitor.  It is  mainly used for  finding the  frequency  value of an  AF range.  The  Wien  bridge is  balanced when the condition  Z4 = Z2·Z3/Z1  is  fulfilled.  Balancing   can be  done by  varying the  resistance  value  of  resistors  R1 and R3.  This  allows  to  calculate the capacitance of the unknown frequency f.</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Le pont de Wien est un pont de mesure en courant alternatif à quatre branches disposées en losange. Deux branches comportent chacune une seule résistance, une autre une résistance en parallèle avec un condensateur et la dernière une résistance en série avec un condensateur. Il sert surtout à déterminer des fréquences dans le domaine audio. Le pont est équilibré lorsque la condition Z4 = Z2·Z3/Z1 est remplie. On l’équilibre en faisant varier les résistances R1 et R3. On peut alors calculer la fréquence inconnue f.</translation>
    </message>
    <message>
        <source>Description of the Wien bridge</source>
        <translation>Description du pont de Wien</translation>
    </message>
    <message>
        <source>What the Wien bridge is made of, what it measures and when it is balanced</source>
        <translation>De quoi se compose le pont de Wien, ce qu’il mesure et quand il est équilibré</translation>
    </message>
    <message>
        <source>Circuit diagram of the Wien bridge</source>
        <translation>Schéma du pont de Wien</translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the capacitor C1 in series with the variable resistor R1, from A to B the resistor R2, from D to C the variable resistor R3 in parallel with the capacitor C3, and from B to C the resistor R4. The AC source between A and C has the unknown frequency f at which the bridge balances, and a detector joins D and B.</source>
        <translation>Quatre branches en losange entre les nœuds A, B, C et D&#xa0;: de A à D le condensateur C1 en série avec la résistance variable R1, de A à B la résistance R2, de D à C la résistance variable R3 en parallèle avec le condensateur C3 et de B à C la résistance R4. La source alternative entre A et C a la fréquence inconnue f à laquelle le pont s’équilibre&#xa0;; un détecteur relie D et B.</translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation>Résistances fixes&#xa0;:</translation>
    </message>
    <message>
        <source>Fixed capacitors:</source>
        <translation>Condensateurs fixes&#xa0;:</translation>
    </message>
    <message>
        <source>Variable resistors:</source>
        <translation>Résistances variables&#xa0;:</translation>
    </message>
    <message>
        <source>Formula:</source>
        <translation>Formule&#xa0;:</translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation>Source alternative&#xa0;:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Résistance R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Résistance R2</translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Résistance R3</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Résistance R4</translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Capacité C1</translation>
    </message>
    <message>
        <source>Capacitance C3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Capacité C3</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Fréquence f</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formule</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>f equals 1 divided by the product of 2 pi and the square root of the product of R1, R3, C1 and C3</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>f égale 1 divisé par le produit de 2 pi et de la racine carrée du produit de R1, R3, C1 et C3</translation>
    </message>
</context>
<context>
    <name>UnexpectedError</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Press %1 to ignore and risk data corruption.<byte value="xd"/>
Press %2 to kill the program.</source>
        <translation>Cliquez sur «&#xa0;%1&#xa0;» pour ignorer l’erreur, au risque de fausser les données.<byte value="xd"/>
Cliquez sur «&#xa0;%2&#xa0;» pour arrêter le programme.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre valide</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante invalide</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Division par zéro en virgule flottante</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Débordement en virgule flottante</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>kilohms</source>
        <translation>kilohms</translation>
    </message>
    <message>
        <source>ohms</source>
        <translation>ohms</translation>
    </message>
    <message>
        <source>microfarads</source>
        <translation>microfarads</translation>
    </message>
    <message>
        <source>nanofarads</source>
        <translation>nanofarads</translation>
    </message>
    <message>
        <source>henries</source>
        <translation>henrys</translation>
    </message>
    <message>
        <source>millihenries</source>
        <translation>millihenrys</translation>
    </message>
    <message>
        <source>hertz</source>
        <translation>hertz</translation>
    </message>
    <message>
        <source>kilohm</source>
        <comment>after the number 1</comment>
        <translation>kilohm</translation>
    </message>
    <message>
        <source>ohm</source>
        <comment>after the number 1</comment>
        <translation>ohm</translation>
    </message>
    <message>
        <source>microfarad</source>
        <comment>after the number 1</comment>
        <translation>microfarad</translation>
    </message>
    <message>
        <source>nanofarad</source>
        <comment>after the number 1</comment>
        <translation>nanofarad</translation>
    </message>
    <message>
        <source>henry</source>
        <comment>after the number 1</comment>
        <translation>henry</translation>
    </message>
    <message>
        <source>millihenry</source>
        <comment>after the number 1</comment>
        <translation>millihenry</translation>
    </message>
    <message>
        <source>hertz</source>
        <comment>after the number 1</comment>
        <translation>hertz</translation>
    </message>
</context>
</TS>
