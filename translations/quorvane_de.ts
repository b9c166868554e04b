<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AccessibleCalculate</name>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>%1 times ten to the %2</source>
        <extracomment>A number in exponent form as it is spoken: %1 is the number before the exponent (1.00), %2 the exponent with its sign in words (minus 6).</extracomment>
        <translation>%1 mal zehn hoch %2</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>A result as it is spoken: %1 is the quantity (Resistance R4), %2 the number (4.5), %3 the unit in words (kilohms).</extracomment>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two results spoken one after the other: %1 is the first, %2 the second.</extracomment>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>result</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Calculator for five measurement bridges: Wheatstone, Maxwell, Hay, Schering and Wien.</source>
        <translation>Rechner für fünf Messbrücken: Wheatstone, Maxwell, Hay, Schering und Wien.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options (-platform, -style, -reverse, ...) are taken as well; any other option is refused.</source>
        <translation>Die eigenen Optionen von Qt (-platform, -style, -reverse, …) werden ebenfalls angenommen; jede andere Option wird abgewiesen.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; &apos;%1 --help&apos; lists the options</source>
        <translation>%1: unbekannte Option „%2“; „%1 --help“ zeigt die Optionen</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>cannot open an X11 display (%1): set DISPLAY to a running X server, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>kann keine X11-Anzeige öffnen (%1): Setzen Sie DISPLAY auf einen laufenden X-Server oder QT_QPA_PLATFORM=offscreen, um ohne Anzeige zu arbeiten</translation>
    </message>
    <message>
        <source>cannot open the X11 display (%1, DISPLAY=%2): set DISPLAY to a running X server, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>kann die X11-Anzeige nicht öffnen (%1, DISPLAY=%2): Setzen Sie DISPLAY auf einen laufenden X-Server oder QT_QPA_PLATFORM=offscreen, um ohne Anzeige zu arbeiten</translation>
    </message>
    <message>
        <source>cannot open a Wayland display (%1): set WAYLAND_DISPLAY to the socket of a running Wayland compositor, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>kann keine Wayland-Anzeige öffnen (%1): Setzen Sie WAYLAND_DISPLAY auf den Socket eines laufenden Wayland-Compositors oder QT_QPA_PLATFORM=offscreen, um ohne Anzeige zu arbeiten</translation>
    </message>
    <message>
        <source>cannot open the Wayland display (%1, WAYLAND_DISPLAY=%2): set WAYLAND_DISPLAY to the socket of a running Wayland compositor, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>kann die Wayland-Anzeige nicht öffnen (%1, WAYLAND_DISPLAY=%2): Setzen Sie WAYLAND_DISPLAY auf den Socket eines laufenden Wayland-Compositors oder QT_QPA_PLATFORM=offscreen, um ohne Anzeige zu arbeiten</translation>
    </message>
    <message>
        <source>no window system plugin &quot;%1&quot;: install the package %2, or set QT_QPA_PLATFORM to one of those installed: %3</source>
        <translation>kein Fenstersystem-Plugin „%1“: Installieren Sie das Paket %2 oder setzen Sie QT_QPA_PLATFORM auf eines der installierten: %3</translation>
    </message>
    <message>
        <source>no window system plugin for the %1 session%2: install the package %3</source>
        <translation>kein Fenstersystem-Plugin für die %1-Sitzung%2: Installieren Sie das Paket %3</translation>
    </message>
    <message>
        <source>no window system plugin &quot;%1&quot;: set QT_QPA_PLATFORM to one of those installed: %2</source>
        <translation>kein Fenstersystem-Plugin „%1“: Setzen Sie QT_QPA_PLATFORM auf eines der installierten: %2</translation>
    </message>
    <message>
        <source>cannot open a display: set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland), or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>kann keine Anzeige öffnen: Setzen Sie DISPLAY (X11) oder WAYLAND_DISPLAY (Wayland) oder QT_QPA_PLATFORM=offscreen, um ohne Anzeige zu arbeiten</translation>
    </message>
    <message>
        <source>cannot open the display (%1): set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running display server, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>kann die Anzeige nicht öffnen (%1): Setzen Sie DISPLAY (X11) oder WAYLAND_DISPLAY (Wayland) auf einen laufenden Anzeigeserver oder QT_QPA_PLATFORM=offscreen, um ohne Anzeige zu arbeiten</translation>
    </message>
    <message>
        <source>no window system plugin &quot;windows&quot;: install Quorvane again, its folder lacks platforms\qwindows.dll</source>
        <translation>kein Fenstersystem-Plugin „windows“: Installieren Sie Quorvane erneut, in seinem Ordner fehlt platforms\qwindows.dll</translation>
    </message>
    <message>
        <source>cannot open the Windows desktop%1: start the program in a user&apos;s desktop session, or set QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>kann den Windows-Desktop nicht öffnen%1: Starten Sie das Programm in der Desktop-Sitzung eines Benutzers oder setzen Sie QT_QPA_PLATFORM=offscreen, um ohne Desktop zu arbeiten</translation>
    </message>
</context>
<context>
    <name>ReadParameters</name>
    <message>
        <source>Missing parameter value!</source>
        <translation>Ein Eingabewert fehlt.</translation>
    </message>
    <message>
        <source>Parameter value must be positive!</source>
        <translation>Der Eingabewert muss positiv sein.</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Eingabefehler</translation>
    </message>
</context>
<context>
    <name>TfBridges</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Elektronische Schaltungen: Messbrücken</translation>
    </message>
    <message>
        <source>Circuit diagram of the Wheatstone bridge</source>
        <translation>Schaltbild der Wheatstone-Brücke</translation>
    </message>
    <message>
        <source>Four resistors in a diamond of the nodes A, B, C and D: R1 from A to D, R2 from A to B, the variable resistor R3 from D to C and the unknown resistor R4 from B to C. A battery feeds A and C, and a galvanometer joins D and B.</source>
        <translation>Vier Widerstände bilden eine Raute mit den Knoten A, B, C und D: R1 von A nach D, R2 von A nach B, der einstellbare Widerstand R3 von D nach C und der unbekannte Widerstand R4 von B nach C. Eine Batterie speist A und C, ein Galvanometer verbindet D und B.</translation>
    </message>
    <message>
        <source>Wheatstone bridge.</source>
        <translation>Wheatstone-Brücke</translation>
    </message>
    <message>
        <source>Wheatstone’s  bridge is a  simple  DC bridge,  which is mainly having  four arms. These  four  arms form a  rhombus or  square  shape and  each  arm  consists of one  resistor.  It is used to  measure  the  value of medium resistance.  The Wheatstone bridge is balanced when no  current flows through the diagonal arm DB. Balancing can be done by varying the resistance value of resistor R3. This allows to calculate the value of the resistance of the unknown resistor R4.</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Die Wheatstone-Brücke ist eine einfache Gleichstrom-Messbrücke mit vier Zweigen, die eine Raute bilden; jeder Zweig besteht aus einem Widerstand. Mit ihr misst man mittlere Widerstände. Die Brücke ist abgeglichen, wenn durch den Diagonalzweig DB kein Strom fließt. Abgeglichen wird durch Verstellen des Widerstands R3. Daraus lässt sich der Wert des unbekannten Widerstands R4 berechnen.</translation>
    </message>
    <message>
        <source>Description of the Wheatstone bridge</source>
        <translation>Beschreibung der Wheatstone-Brücke</translation>
    </message>
    <message>
        <source>What the Wheatstone bridge is made of, what it measures and when it is balanced</source>
        <translation>Woraus die Wheatstone-Brücke besteht, was sie misst und wann sie abgeglichen ist</translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation>Feste Widerstände:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Widerstand R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Widerstand R2</translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation>Einstellbarer Widerstand:</translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Widerstand R3</translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation>Unbekannter Widerstand:</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Widerstand R4</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Formula:</source>
        <translation>Formel:</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Brücke</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Resistance unit</source>
        <translation>Einheit des Widerstands</translation>
    </message>
    <message>
        <source>Capacitance unit</source>
        <translation>Einheit der Kapazität</translation>
    </message>
    <message>
        <source>Inductance unit</source>
        <translation>Einheit der Induktivität</translation>
    </message>
    <message>
        <source>Data display</source>
        <translation>Zahlenanzeige</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About &quot;Quorvane&quot;</source>
        <translation>Über Quorvane</translation>
    </message>
    <message>
        <source>Electronic circuits.<byte value="xd"/>
Measurement bridges: Wheatstone bridge, Maxwell bridge, Hay bridge, Schering bridge, Wien bridge.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, October 2022</source>
        <translation>Elektronische Schaltungen.<byte value="xd"/>
Messbrücken: Wheatstone-Brücke, Maxwell-Brücke, Hay-Brücke, Schering-Brücke, Wien-Brücke.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, Oktober 2022</translation>
    </message>
    <message>
        <source>R4 equals R3 times the quotient of R2 and R1</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>R4 gleich R3 mal dem Quotienten aus R2 und R1</translation>
    </message>
    <message>
        <source>&amp;Bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Brücke</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Resistance unit</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Einheit des &amp;Widerstands</translation>
    </message>
    <message>
        <source>&amp;Capacitance unit</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Einheit der &amp;Kapazität</translation>
    </message>
    <message>
        <source>&amp;Inductance unit</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Einheit der &amp;Induktivität</translation>
    </message>
    <message>
        <source>&amp;Data display</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Zahlenanzeige</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Wheatstone bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Wheatstone-Brücke</translation>
    </message>
    <message>
        <source>&amp;Maxwell bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Maxwell-Brücke</translation>
    </message>
    <message>
        <source>&amp;Hay bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Hay-Brücke</translation>
    </message>
    <message>
        <source>&amp;Schering bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Schering-Brücke</translation>
    </message>
    <message>
        <source>W&amp;ien bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>W&amp;ien-Brücke</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Integer</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Ohne Nachkommastellen</translation>
    </message>
    <message>
        <source>&amp;1 decimal</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;1 Nachkommastelle</translation>
    </message>
    <message>
        <source>&amp;2 decimals</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;2 Nachkommastellen</translation>
    </message>
    <message>
        <source>&amp;3 decimals</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;3 Nachkommastellen</translation>
    </message>
    <message>
        <source>&amp;Keep input values</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Eingabewerte &amp;behalten</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Ü&amp;ber Quorvane</translation>
    </message>
</context>
<context>
    <name>TfHay</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Elektronische Schaltungen: Messbrücken</translation>
    </message>
    <message>
        <source>Hay bridge.</source>
        <translation>Hay-Brücke</translation>
    </message>
    <message>
        <source>Hay’s  bridge is an  AC  bridge having  four  arms,  which are  connected in the  form of a  rhombus or  square shape. Two  arms of this  bridge consist of a  single resistor,  one  arm consists of a  series combination of  resistor and  inductor and the other arm consists of a series combination of  resistor and  capacitor.  It is used to  measure the value of high inductance. The Hay  bridge is balanced when the  condition  Z4 = Z2·Z3/Z1 is  fulfilled.  Balancing can be  done by  varying the  resistance value of  resistor R1 and the  capacitance value of capacitor C1. This allows to calculate the inductance of the unknown inductor L4 (and the resistance R4).</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Die Hay-Brücke ist eine Wechselstrom-Messbrücke mit vier Zweigen, die eine Raute bilden. Zwei Zweige bestehen aus je einem Widerstand, einer aus der Reihenschaltung von Widerstand und Spule und der vierte aus der Reihenschaltung von Widerstand und Kondensator. Mit ihr misst man große Induktivitäten. Die Brücke ist abgeglichen, wenn die Bedingung Z4 = Z2·Z3/Z1 erfüllt ist. Abgeglichen wird durch Verstellen des Widerstands R1 und der Kapazität C1. Daraus lassen sich die Induktivität L4 der unbekannten Spule und ihr Widerstand R4 berechnen.</translation>
    </message>
    <message>
        <source>Description of the Hay bridge</source>
        <translation>Beschreibung der Hay-Brücke</translation>
    </message>
    <message>
        <source>What the Hay bridge is made of, what it measures and when it is balanced</source>
        <translation>Woraus die Hay-Brücke besteht, was sie misst und wann sie abgeglichen ist</translation>
    </message>
    <message>
        <source>Circuit diagram of the Hay bridge</source>
        <translation>Schaltbild der Hay-Brücke</translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the variable capacitor C1 in series with the variable resistor R1, from A to B the resistor R2, from D to C the resistor R3, and from B to C the unknown inductor L4 in series with the unknown resistor R4. An AC source feeds A and C, and a detector joins D and B.</source>
        <translation>Vier Zweige bilden eine Raute mit den Knoten A, B, C und D: von A nach D der einstellbare Kondensator C1 in Reihe mit dem einstellbaren Widerstand R1, von A nach B der Widerstand R2, von D nach C der Widerstand R3 und von B nach C die unbekannte Spule L4 in Reihe mit dem unbekannten Widerstand R4. Eine Wechselspannungsquelle speist A und C, ein Nullindikator verbindet D und B.</translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation>Feste Widerstände:</translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation>Einstellbarer Widerstand:</translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation>Unbekannter Widerstand:</translation>
    </message>
    <message>
        <source>Formulas:</source>
        <translation>Formeln:</translation>
    </message>
    <message>
        <source>Variable capacitor:</source>
        <translation>Einstellbarer Kondensator:</translation>
    </message>
    <message>
        <source>Unknown inductor:</source>
        <translation>Unbekannte Spule:</translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation>Speisespannung:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Widerstand R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Widerstand R2</translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Widerstand R3</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Widerstand R4</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Frequenz f</translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Kapazität C1</translation>
    </message>
    <message>
        <source>Inductance L4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Induktivität L4</translation>
    </message>
    <message>
        <source>Formula for R4</source>
        <translation>Formel für R4</translation>
    </message>
    <message>
        <source>Formula for L4</source>
        <translation>Formel für L4</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>R4 equals omega squared times C1 squared times R1 times R2 times R3, divided by the sum of 1 and the product of omega squared, R1 squared and C1 squared</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>R4 gleich Omega Quadrat mal C1 Quadrat mal R1 mal R2 mal R3, geteilt durch die Summe aus 1 und dem Produkt aus Omega Quadrat, R1 Quadrat und C1 Quadrat</translation>
    </message>
    <message>
        <source>L4 equals R2 times R3 times C1, divided by the sum of 1 and the product of omega squared, R1 squared and C1 squared</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>L4 gleich R2 mal R3 mal C1, geteilt durch die Summe aus 1 und dem Produkt aus Omega Quadrat, R1 Quadrat und C1 Quadrat</translation>
    </message>
</context>
<context>
    <name>TfMaxwell</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Elektronische Schaltungen: Messbrücken</translation>
    </message>
    <message>
        <source>Maxwell bridge.</source>
        <translation>Maxwell-Brücke</translation>
    </message>
    <message>
        <source>Maxwell’s bridge is an  AC bridge having  four arms,  which are connected in the form of a  rhombus or  square shape.  Two arms of this bridge  consist of a  single resistor, one  arm consists of a series  combination of  resistor and  inductor and the  other arm consists of a parallel  combination of resistor and capacitor.  It is used to  measure the value of  medium inductance.  The Maxwell bridge is  balanced when the  condition  Z4 = Z2·Z3/Z1 is fulfilled.  Balancing can be  done by  varying the  resistance value of  resistor R1 and the capacitance value of capacitor C1. This allows to calculate the inductance of the unknown inductor L4 (and the resistance R4).</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Die Maxwell-Brücke ist eine Wechselstrom-Messbrücke mit vier Zweigen, die eine Raute bilden. Zwei Zweige bestehen aus je einem Widerstand, einer aus der Reihenschaltung von Widerstand und Spule und der vierte aus der Parallelschaltung von Widerstand und Kondensator. Mit ihr misst man mittlere Induktivitäten. Die Brücke ist abgeglichen, wenn die Bedingung Z4 = Z2·Z3/Z1 erfüllt ist. Abgeglichen wird durch Verstellen des Widerstands R1 und der Kapazität C1. Daraus lassen sich die Induktivität L4 der unbekannten Spule und ihr Widerstand R4 berechnen.</translation>
    </message>
    <message>
        <source>Description of the Maxwell bridge</source>
        <translation>Beschreibung der Maxwell-Brücke</translation>
    </message>
    <message>
        <source>What the Maxwell bridge is made of, what it measures and when it is balanced</source>
        <translation>Woraus die Maxwell-Brücke besteht, was sie misst und wann sie abgeglichen ist</translation>
    </message>
    <message>
        <source>Circuit diagram of the Maxwell bridge</source>
        <translation>Schaltbild der Maxwell-Brücke</translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the variable resistor R1 in parallel with the variable capacitor C1, from A to B the resistor R2, from D to C the resistor R3, and from B to C the unknown inductor L4 in series with the unknown resistor R4. An AC source feeds A and C, and a detector joins D and B.</source>
        <translation>Vier Zweige bilden eine Raute mit den Knoten A, B, C und D: von A nach D der einstellbare Widerstand R1 parallel zum einstellbaren Kondensator C1, von A nach B der Widerstand R2, von D nach C der Widerstand R3 und von B nach C die unbekannte Spule L4 in Reihe mit dem unbekannten Widerstand R4. Eine Wechselspannungsquelle speist A und C, ein Nullindikator verbindet D und B.</translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation>Feste Widerstände:</translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation>Einstellbarer Widerstand:</translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation>Unbekannter Widerstand:</translation>
    </message>
    <message>
        <source>Formulas:</source>
        <translation>Formeln:</translation>
    </message>
    <message>
        <source>Variable capacitor:</source>
        <translation>Einstellbarer Kondensator:</translation>
    </message>
    <message>
        <source>Unknown inductor:</source>
        <translation>Unbekannte Spule:</translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation>Speisespannung:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Widerstand R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Widerstand R2</translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Widerstand R3</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Widerstand R4</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Frequenz f</translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Kapazität C1</translation>
    </message>
    <message>
        <source>Inductance L4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Induktivität L4</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Formeln</translation>
    </message>
    <message>
        <source>R4 equals R2 times R3 divided by R1, and L4 equals C1 times R2 times R3</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>R4 gleich R2 mal R3 geteilt durch R1, und L4 gleich C1 mal R2 mal R3</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>R4 = R2 · R3 / R1  and  L4 = C1 · R2 · R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it. Only the word between the two formulas is translated.</extracomment>
        <translation>R4 = R2 · R3 / R1  und  L4 = C1 · R2 · R3</translation>
    </message>
</context>
<context>
    <name>TfSchering</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Elektronische Schaltungen: Messbrücken</translation>
    </message>
    <message>
        <source>Schering bridge.</source>
        <translation>Schering-Brücke</translation>
    </message>
    <message>
        <source>Schering’s bridge is an  AC bridge having four arms,  which are connected in the form of a rhombus or square shape.  One arm consists of a  single  resistor,  one arm  consists of  a series  combination of  resistor and  capacitor,  one arm consists of a  single capacitor  and the other arm consists of a  parallel combination of  resistor and  capacitor.  It is used to measure the value of capacitance. The Schering bridge is  balanced when the  condition  Z4 = Z2·Z3/Z1 is  fulfilled.  Balancing can be  done by  varying the  resistance value of  resistor R1 and the capacitance value of capacitor C1. This allows to calculate the capacitance of the unknown capacitor C4 (and the resistance R4).</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Die Schering-Brücke ist eine Wechselstrom-Messbrücke mit vier Zweigen, die eine Raute bilden. Ein Zweig besteht aus einem Widerstand, einer aus der Reihenschaltung von Widerstand und Kondensator, einer aus einem Kondensator und der vierte aus der Parallelschaltung von Widerstand und Kondensator. Mit ihr misst man Kapazitäten. Die Brücke ist abgeglichen, wenn die Bedingung Z4 = Z2·Z3/Z1 erfüllt ist. Abgeglichen wird durch Verstellen des Widerstands R1 und der Kapazität C1. Daraus lassen sich die Kapazität C4 des unbekannten Kondensators und sein Reihenwiderstand R4 berechnen.</translation>
    </message>
    <message>
        <source>Description of the Schering bridge</source>
        <translation>Beschreibung der Schering-Brücke</translation>
    </message>
    <message>
        <source>What the Schering bridge is made of, what it measures and when it is balanced</source>
        <translation>Woraus die Schering-Brücke besteht, was sie misst und wann sie abgeglichen ist</translation>
    </message>
    <message>
        <source>Circuit diagram of the Schering bridge</source>
        <translation>Schaltbild der Schering-Brücke</translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the variable resistor R1 in parallel with the variable capacitor C1, from A to B the resistor R2, from D to C the capacitor C3, and from B to C the unknown capacitor C4 in series with the unknown resistor R4. An AC source feeds A and C, and a detector joins D and B.</source>
        <translation>Vier Zweige bilden eine Raute mit den Knoten A, B, C und D: von A nach D der einstellbare Widerstand R1 parallel zum einstellbaren Kondensator C1, von A nach B der Widerstand R2, von D nach C der Kondensator C3 und von B nach C der unbekannte Kondensator C4 in Reihe mit dem unbekannten Widerstand R4. Eine Wechselspannungsquelle speist A und C, ein Nullindikator verbindet D und B.</translation>
    </message>
    <message>
        <source>Fixed resistor:</source>
        <translation>Fester Widerstand:</translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation>Einstellbarer Widerstand:</translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation>Unbekannter Widerstand:</translation>
    </message>
    <message>
        <source>Formulas:</source>
        <translation>Formeln:</translation>
    </message>
    <message>
        <source>Variable capacitor:</source>
        <translation>Einstellbarer Kondensator:</translation>
    </message>
    <message>
        <source>Unknown capacitor:</source>
        <translation>Unbekannter Kondensator:</translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation>Speisespannung:</translation>
    </message>
    <message>
        <source>Fixed capacitor:</source>
        <translation>Fester Kondensator:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Widerstand R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Widerstand R2</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Widerstand R4</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Frequenz f</translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Kapazität C1</translation>
    </message>
    <message>
        <source>Capacitance C3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Kapazität C3</translation>
    </message>
    <message>
        <source>Capacitance C4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Kapazität C4</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Formeln</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>R4 = R2 · (C1 / C3)  and  C4 = C3 · (R1 / R2)</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it. Only the word between the two formulas is translated.</extracomment>
        <translation>R4 = R2 · (C1 / C3)  und  C4 = C3 · (R1 / R2)</translation>
    </message>
    <message>
        <source>R4 equals R2 times the quotient of C1 and C3, and C4 equals C3 times the quotient of R1 and R2</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>R4 gleich R2 mal dem Quotienten aus C1 und C3, und C4 gleich C3 mal dem Quotienten aus R1 und R2</translation>
    </message>
</context>
<context>
    <name>TfWien</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Elektronische Schaltungen: Messbrücken</translation>
    </message>
    <message>
        <source>Wien bridge.</source>
        <translation>Wien-Brücke</translation>
    </message>
    <message>
        <source>Wien’s bridge is an  AC bridge having four arms,  which are connected in the form of a rhombus or square shape.  Two arms consist of a single resistor, one arm consists of a parallel combination of resistor and capacitor and the other arm consists of a series combination of  resistor and  capacitor.  It is  mainly used for  finding the  frequency  value of an  AF range.  The  Wien  bridge is  balanced when the condition  Z4 = Z2·Z3/Z1  is  fulfilled.  Balancing   can be  done by  varying the  resistance  value  of  resistors  R1 and R3.  This  allows  to  calculate the capacitance of the unknown frequency f.</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Die Wien-Brücke ist eine Wechselstrom-Messbrücke mit vier Zweigen, die eine Raute bilden. Zwei Zweige bestehen aus je einem Widerstand, einer aus der Parallelschaltung von Widerstand und Kondensator und der vierte aus der Reihenschaltung von Widerstand und Kondensator. Sie dient vor allem zur Bestimmung von Frequenzen im Tonfrequenzbereich. Die Brücke ist abgeglichen, wenn die Bedingung Z4 = Z2·Z3/Z1 erfüllt ist. Abgeglichen wird durch Verstellen der Widerstände R1 und R3. Daraus lässt sich die unbekannte Frequenz f berechnen.</translation>
    </message>
    <message>
        <source>Description of the Wien bridge</source>
        <translation>Beschreibung der Wien-Brücke</translation>
    </message>
    <message>
        <source>What the Wien bridge is made of, what it measures and when it is balanced</source>
        <translation>Woraus die Wien-Brücke besteht, was sie misst und wann sie abgeglichen ist</translation>
    </message>
    <message>
        <source>Circuit diagram of the Wien bridge</source>
        <translation>Schaltbild der Wien-Brücke</translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the capacitor C1 in series with the variable resistor R1, from A to B the resistor R2, from D to C the variable resistor R3 in parallel with the capacitor C3, and from B to C the resistor R4. The AC source between A and C has the unknown frequency f at which the bridge balances, and a detector joins D and B.</source>
        <translation>Vier Zweige bilden eine Raute mit den Knoten A, B, C und D: von A nach D der Kondensator C1 in Reihe mit dem einstellbaren Widerstand R1, von A nach B der Widerstand R2, von D nach C der einstellbare Widerstand R3 parallel zum Kondensator C3 und von B nach C der Widerstand R4. Die Wechselspannungsquelle zwischen A und C hat die unbekannte Frequenz f, bei der die Brücke abgeglichen ist; ein Nullindikator verbindet D und B.</translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation>Feste Widerstände:</translation>
    </message>
    <message>
        <source>Fixed capacitors:</source>
        <translation>Feste Kondensatoren:</translation>
    </message>
    <message>
        <source>Variable resistors:</source>
        <translation>Einstellbare Widerstände:</translation>
    </message>
    <message>
        <source>Formula:</source>
        <translation>Formel:</translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation>Speisespannung:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Widerstand R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Widerstand R2</translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Widerstand R3</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Widerstand R4</translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Kapazität C1</translation>
    </message>
    <message>
        <source>Capacitance C3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Kapazität C3</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Frequenz f</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>f equals 1 divided by the product of 2 pi and the square root of the product of R1, R3, C1 and C3</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>f gleich 1 geteilt durch das Produkt aus 2 Pi und der Quadratwurzel des Produkts aus R1, R3, C1 und C3</translation>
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
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Press %1 to ignore and risk data corruption.<byte value="xd"/>
Press %2 to kill the program.</source>
        <translation>Wählen Sie „%1“, um den Fehler zu übergehen; dabei können Daten verfälscht werden.<byte value="xd"/>
Wählen Sie „%2“, um das Programm sofort zu beenden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>„%1“ ist keine gültige Zahl</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkommadivision durch null</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>kilohms</source>
        <translation>Kiloohm</translation>
    </message>
    <message>
        <source>ohms</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>microfarads</source>
        <translation>Mikrofarad</translation>
    </message>
    <message>
        <source>nanofarads</source>
        <translation>Nanofarad</translation>
    </message>
    <message>
        <source>henries</source>
        <translation>Henry</translation>
    </message>
    <message>
        <source>millihenries</source>
        <translation>Millihenry</translation>
    </message>
    <message>
        <source>hertz</source>
        <translation>Hertz</translation>
    </message>
    <message>
        <source>kilohm</source>
        <comment>after the number 1</comment>
        <translation>Kiloohm</translation>
    </message>
    <message>
        <source>ohm</source>
        <comment>after the number 1</comment>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>microfarad</source>
        <comment>after the number 1</comment>
        <translation>Mikrofarad</translation>
    </message>
    <message>
        <source>nanofarad</source>
        <comment>after the number 1</comment>
        <translation>Nanofarad</translation>
    </message>
    <message>
        <source>henry</source>
        <comment>after the number 1</comment>
        <translation>Henry</translation>
    </message>
    <message>
        <source>millihenry</source>
        <comment>after the number 1</comment>
        <translation>Millihenry</translation>
    </message>
    <message>
        <source>hertz</source>
        <comment>after the number 1</comment>
        <translation>Hertz</translation>
    </message>
</context>
</TS>
