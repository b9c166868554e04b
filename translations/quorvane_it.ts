<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AccessibleCalculate</name>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>meno</translation>
    </message>
    <message>
        <source>%1 times ten to the %2</source>
        <extracomment>A number in exponent form as it is spoken: %1 is the number before the exponent (1.00), %2 the exponent with its sign in words (minus 6).</extracomment>
        <translation>%1 per dieci alla %2</translation>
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
        <translation>risultato</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra la guida sulle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Calculator for five measurement bridges: Wheatstone, Maxwell, Hay, Schering and Wien.</source>
        <translation>Calcolatrice per cinque ponti di misura: Wheatstone, Maxwell, Hay, Schering e Wien.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options (-platform, -style, -reverse, ...) are taken as well; any other option is refused.</source>
        <translation>Sono accettate anche le opzioni proprie di Qt (-platform, -style, -reverse…); ogni altra opzione viene rifiutata.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; &apos;%1 --help&apos; lists the options</source>
        <translation>%1: opzione sconosciuta «%2»; «%1 --help» elenca le opzioni</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>cannot open an X11 display (%1): set DISPLAY to a running X server, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>impossibile aprire uno schermo X11 (%1): imposta DISPLAY su un server X in esecuzione, oppure usa QT_QPA_PLATFORM=offscreen per lavorare senza schermo</translation>
    </message>
    <message>
        <source>cannot open the X11 display (%1, DISPLAY=%2): set DISPLAY to a running X server, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>impossibile aprire lo schermo X11 (%1, DISPLAY=%2): imposta DISPLAY su un server X in esecuzione, oppure usa QT_QPA_PLATFORM=offscreen per lavorare senza schermo</translation>
    </message>
    <message>
        <source>cannot open a Wayland display (%1): set WAYLAND_DISPLAY to the socket of a running Wayland compositor, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>impossibile aprire uno schermo Wayland (%1): imposta WAYLAND_DISPLAY sul socket di un compositor Wayland in esecuzione, oppure usa QT_QPA_PLATFORM=offscreen per lavorare senza schermo</translation>
    </message>
    <message>
        <source>cannot open the Wayland display (%1, WAYLAND_DISPLAY=%2): set WAYLAND_DISPLAY to the socket of a running Wayland compositor, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>impossibile aprire lo schermo Wayland (%1, WAYLAND_DISPLAY=%2): imposta WAYLAND_DISPLAY sul socket di un compositor Wayland in esecuzione, oppure usa QT_QPA_PLATFORM=offscreen per lavorare senza schermo</translation>
    </message>
    <message>
        <source>no window system plugin &quot;%1&quot;: install the package %2, or set QT_QPA_PLATFORM to one of those installed: %3</source>
        <translation>nessun plugin del sistema a finestre «%1»: installa il pacchetto %2 oppure imposta QT_QPA_PLATFORM su uno di quelli installati: %3</translation>
    </message>
    <message>
        <source>no window system plugin for the %1 session%2: install the package %3</source>
        <translation>nessun plugin del sistema a finestre per la sessione %1%2: installa il pacchetto %3</translation>
    </message>
    <message>
        <source>no window system plugin &quot;%1&quot;: set QT_QPA_PLATFORM to one of those installed: %2</source>
        <translation>nessun plugin del sistema a finestre «%1»: imposta QT_QPA_PLATFORM su uno di quelli installati: %2</translation>
    </message>
    <message>
        <source>cannot open a display: set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland), or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>impossibile aprire uno schermo: imposta DISPLAY (X11) o WAYLAND_DISPLAY (Wayland), oppure usa QT_QPA_PLATFORM=offscreen per lavorare senza schermo</translation>
    </message>
    <message>
        <source>cannot open the display (%1): set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running display server, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>impossibile aprire lo schermo (%1): imposta DISPLAY (X11) o WAYLAND_DISPLAY (Wayland) su un server grafico in esecuzione, oppure usa QT_QPA_PLATFORM=offscreen per lavorare senza schermo</translation>
    </message>
    <message>
        <source>no window system plugin &quot;windows&quot;: install Quorvane again, its folder lacks platforms\qwindows.dll</source>
        <translation>nessun plugin del sistema a finestre «windows»: reinstalla Quorvane, nella sua cartella manca platforms\qwindows.dll</translation>
    </message>
    <message>
        <source>cannot open the Windows desktop%1: start the program in a user&apos;s desktop session, or set QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>impossibile aprire il desktop di Windows%1: avvia il programma nella sessione desktop di un utente, oppure usa QT_QPA_PLATFORM=offscreen per lavorare senza desktop</translation>
    </message>
</context>
<context>
    <name>ReadParameters</name>
    <message>
        <source>Missing parameter value!</source>
        <translation>Manca un valore.</translation>
    </message>
    <message>
        <source>Parameter value must be positive!</source>
        <translation>Il valore inserito deve essere positivo.</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Errore di inserimento</translation>
    </message>
</context>
<context>
    <name>TfBridges</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Circuiti elettronici: ponti di misura</translation>
    </message>
    <message>
        <source>Circuit diagram of the Wheatstone bridge</source>
        <translation>Schema elettrico del ponte di Wheatstone</translation>
    </message>
    <message>
        <source>Four resistors in a diamond of the nodes A, B, C and D: R1 from A to D, R2 from A to B, the variable resistor R3 from D to C and the unknown resistor R4 from B to C. A battery feeds A and C, and a galvanometer joins D and B.</source>
        <translation>Quattro resistori formano un rombo con i nodi A, B, C e D: R1 da A a D, R2 da A a B, il resistore variabile R3 da D a C e il resistore incognito R4 da B a C. Una batteria alimenta A e C; un galvanometro collega D e B.</translation>
    </message>
    <message>
        <source>Wheatstone bridge.</source>
        <translation>Ponte di Wheatstone</translation>
    </message>
    <message>
        <source>Wheatstone’s  bridge is a  simple  DC bridge,  which is mainly having  four arms. These  four  arms form a  rhombus or  square  shape and  each  arm  consists of one  resistor.  It is used to  measure  the  value of medium resistance.  The Wheatstone bridge is balanced when no  current flows through the diagonal arm DB. Balancing can be done by varying the resistance value of resistor R3. This allows to calculate the value of the resistance of the unknown resistor R4.</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Il ponte di Wheatstone è un semplice ponte di misura in corrente continua con quattro rami disposti a rombo; ogni ramo è costituito da un resistore. Serve a misurare resistenze di valore medio. Il ponte è in equilibrio quando nella diagonale DB non scorre corrente. Si equilibra variando la resistenza del resistore R3. Da qui si calcola la resistenza del resistore incognito R4.</translation>
    </message>
    <message>
        <source>Description of the Wheatstone bridge</source>
        <translation>Descrizione del ponte di Wheatstone</translation>
    </message>
    <message>
        <source>What the Wheatstone bridge is made of, what it measures and when it is balanced</source>
        <translation>Di che cosa è composto il ponte di Wheatstone, che cosa misura e quando è in equilibrio</translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation>Resistori fissi:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistenza R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistenza R2</translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation>Resistore variabile:</translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistenza R3</translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation>Resistore incognito:</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistenza R4</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Formula:</source>
        <translation>Formula:</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principale</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Ponte</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Resistance unit</source>
        <translation>Unità di resistenza</translation>
    </message>
    <message>
        <source>Capacitance unit</source>
        <translation>Unità di capacità</translation>
    </message>
    <message>
        <source>Inductance unit</source>
        <translation>Unità di induttanza</translation>
    </message>
    <message>
        <source>Data display</source>
        <translation>Visualizzazione dei valori</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>About &quot;Quorvane&quot;</source>
        <translation>Informazioni su Quorvane</translation>
    </message>
    <message>
        <source>Electronic circuits.<byte value="xd"/>
Measurement bridges: Wheatstone bridge, Maxwell bridge, Hay bridge, Schering bridge, Wien bridge.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, October 2022</source>
        <translation>Circuiti elettronici.<byte value="xd"/>
Ponti di misura: ponte di Wheatstone, ponte di Maxwell, ponte di Hay, ponte di Schering, ponte di Wien.<byte value="xd"/>
<byte value="xd"/>
Versione 1.0, ottobre 2022</translation>
    </message>
    <message>
        <source>R4 equals R3 times the quotient of R2 and R1</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>R4 è uguale a R3 per il quoziente di R2 e R1</translation>
    </message>
    <message>
        <source>&amp;Bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Ponte</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Resistance unit</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Unità di &amp;resistenza</translation>
    </message>
    <message>
        <source>&amp;Capacitance unit</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Unità di &amp;capacità</translation>
    </message>
    <message>
        <source>&amp;Inductance unit</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Unità di &amp;induttanza</translation>
    </message>
    <message>
        <source>&amp;Data display</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Visualizzazione dei valori</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Wheatstone bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Ponte di &amp;Wheatstone</translation>
    </message>
    <message>
        <source>&amp;Maxwell bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Ponte di &amp;Maxwell</translation>
    </message>
    <message>
        <source>&amp;Hay bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Ponte di &amp;Hay</translation>
    </message>
    <message>
        <source>&amp;Schering bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Ponte di &amp;Schering</translation>
    </message>
    <message>
        <source>W&amp;ien bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Ponte di W&amp;ien</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Integer</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Senza decimali</translation>
    </message>
    <message>
        <source>&amp;1 decimal</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;1 decimale</translation>
    </message>
    <message>
        <source>&amp;2 decimals</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;2 decimali</translation>
    </message>
    <message>
        <source>&amp;3 decimals</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;3 decimali</translation>
    </message>
    <message>
        <source>&amp;Keep input values</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Mantieni i valori inseriti</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Informazioni su Quorvane</translation>
    </message>
</context>
<context>
    <name>TfHay</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Circuiti elettronici: ponti di misura</translation>
    </message>
    <message>
        <source>Hay bridge.</source>
        <translation>Ponte di Hay</translation>
    </message>
    <message>
        <source>Hay’s  bridge is an  AC  bridge having  four  arms,  which are  connected in the  form of a  rhombus or  square shape. Two  arms of this  bridge consist of a  single resistor,  one  arm consists of a  series combination of  resistor and  inductor and the other arm consists of a series combination of  resistor and  capacitor.  It is used to  measure the value of high inductance. The Hay  bridge is balanced when the  condition  Z4 = Z2·Z3/Z1 is  fulfilled.  Balancing can be  done by  varying the  resistance value of  resistor R1 and the  capacitance value of capacitor C1. This allows to calculate the inductance of the unknown inductor L4 (and the resistance R4).</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Il ponte di Hay è un ponte di misura in corrente alternata con quattro rami disposti a rombo. Due rami sono costituiti ciascuno da un solo resistore, il terzo da un resistore in serie con un induttore e il quarto da un resistore in serie con un condensatore. Serve a misurare induttanze elevate. Il ponte è in equilibrio quando è soddisfatta la condizione Z4 = Z2·Z3/Z1. Si equilibra variando la resistenza R1 e la capacità C1. Da qui si calcolano l’induttanza L4 dell’induttore incognito e la sua resistenza R4.</translation>
    </message>
    <message>
        <source>Description of the Hay bridge</source>
        <translation>Descrizione del ponte di Hay</translation>
    </message>
    <message>
        <source>What the Hay bridge is made of, what it measures and when it is balanced</source>
        <translation>Di che cosa è composto il ponte di Hay, che cosa misura e quando è in equilibrio</translation>
    </message>
    <message>
        <source>Circuit diagram of the Hay bridge</source>
        <translation>Schema elettrico del ponte di Hay</translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the variable capacitor C1 in series with the variable resistor R1, from A to B the resistor R2, from D to C the resistor R3, and from B to C the unknown inductor L4 in series with the unknown resistor R4. An AC source feeds A and C, and a detector joins D and B.</source>
        <translation>Quattro rami formano un rombo con i nodi A, B, C e D: da A a D il condensatore variabile C1 in serie con il resistore variabile R1, da A a B il resistore R2, da D a C il resistore R3 e da B a C l’induttore incognito L4 in serie con il resistore incognito R4. Un generatore di tensione alternata alimenta A e C; un rivelatore di zero collega D e B.</translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation>Resistori fissi:</translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation>Resistore variabile:</translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation>Resistore incognito:</translation>
    </message>
    <message>
        <source>Formulas:</source>
        <translation>Formule:</translation>
    </message>
    <message>
        <source>Variable capacitor:</source>
        <translation>Condensatore variabile:</translation>
    </message>
    <message>
        <source>Unknown inductor:</source>
        <translation>Induttore incognito:</translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation>Alimentazione:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistenza R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistenza R2</translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistenza R3</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistenza R4</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Frequenza f</translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Capacità C1</translation>
    </message>
    <message>
        <source>Inductance L4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Induttanza L4</translation>
    </message>
    <message>
        <source>Formula for R4</source>
        <translation>Formula di R4</translation>
    </message>
    <message>
        <source>Formula for L4</source>
        <translation>Formula di L4</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>R4 equals omega squared times C1 squared times R1 times R2 times R3, divided by the sum of 1 and the product of omega squared, R1 squared and C1 squared</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>R4 è uguale a omega al quadrato per C1 al quadrato per R1 per R2 per R3, diviso la somma di 1 e del prodotto di omega al quadrato, R1 al quadrato e C1 al quadrato</translation>
    </message>
    <message>
        <source>L4 equals R2 times R3 times C1, divided by the sum of 1 and the product of omega squared, R1 squared and C1 squared</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>L4 è uguale a R2 per R3 per C1, diviso la somma di 1 e del prodotto di omega al quadrato, R1 al quadrato e C1 al quadrato</translation>
    </message>
</context>
<context>
    <name>TfMaxwell</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Circuiti elettronici: ponti di misura</translation>
    </message>
    <message>
        <source>Maxwell bridge.</source>
        <translation>Ponte di Maxwell</translation>
    </message>
    <message>
        <source>Maxwell’s bridge is an  AC bridge having  four arms,  which are connected in the form of a  rhombus or  square shape.  Two arms of this bridge  consist of a  single resistor, one  arm consists of a series  combination of  resistor and  inductor and the  other arm consists of a parallel  combination of resistor and capacitor.  It is used to  measure the value of  medium inductance.  The Maxwell bridge is  balanced when the  condition  Z4 = Z2·Z3/Z1 is fulfilled.  Balancing can be  done by  varying the  resistance value of  resistor R1 and the capacitance value of capacitor C1. This allows to calculate the inductance of the unknown inductor L4 (and the resistance R4).</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Il ponte di Maxwell è un ponte di misura in corrente alternata con quattro rami disposti a rombo. Due rami sono costituiti ciascuno da un solo resistore, il terzo da un resistore in serie con un induttore e il quarto da un resistore in parallelo con un condensatore. Serve a misurare induttanze di valore medio. Il ponte è in equilibrio quando è soddisfatta la condizione Z4 = Z2·Z3/Z1. Si equilibra variando la resistenza R1 e la capacità C1. Da qui si calcolano l’induttanza L4 dell’induttore incognito e la sua resistenza R4.</translation>
    </message>
    <message>
        <source>Description of the Maxwell bridge</source>
        <translation>Descrizione del ponte di Maxwell</translation>
    </message>
    <message>
        <source>What the Maxwell bridge is made of, what it measures and when it is balanced</source>
        <translation>Di che cosa è composto il ponte di Maxwell, che cosa misura e quando è in equilibrio</translation>
    </message>
    <message>
        <source>Circuit diagram of the Maxwell bridge</source>
        <translation>Schema elettrico del ponte di Maxwell</translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the variable resistor R1 in parallel with the variable capacitor C1, from A to B the resistor R2, from D to C the resistor R3, and from B to C the unknown inductor L4 in series with the unknown resistor R4. An AC source feeds A and C, and a detector joins D and B.</source>
        <translation>Quattro rami formano un rombo con i nodi A, B, C e D: da A a D il resistore variabile R1 in parallelo con il condensatore variabile C1, da A a B il resistore R2, da D a C il resistore R3 e da B a C l’induttore incognito L4 in serie con il resistore incognito R4. Un generatore di tensione alternata alimenta A e C; un rivelatore di zero collega D e B.</translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation>Resistori fissi:</translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation>Resistore variabile:</translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation>Resistore incognito:</translation>
    </message>
    <message>
        <source>Formulas:</source>
        <translation>Formule:</translation>
    </message>
    <message>
        <source>Variable capacitor:</source>
        <translation>Condensatore variabile:</translation>
    </message>
    <message>
        <source>Unknown inductor:</source>
        <translation>Induttore incognito:</translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation>Alimentazione:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistenza R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistenza R2</translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistenza R3</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistenza R4</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Frequenza f</translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Capacità C1</translation>
    </message>
    <message>
        <source>Inductance L4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Induttanza L4</translation>
    </message>
    <message>
        <source>R4 = R2 · R3 / R1  and  L4 = C1 · R2 · R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it. Only the word between the two formulas is translated.</extracomment>
        <translation>R4 = R2 · R3 / R1  e  L4 = C1 · R2 · R3</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Formule</translation>
    </message>
    <message>
        <source>R4 equals R2 times R3 divided by R1, and L4 equals C1 times R2 times R3</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>R4 è uguale a R2 per R3 diviso R1, e L4 è uguale a C1 per R2 per R3</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>TfSchering</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Circuiti elettronici: ponti di misura</translation>
    </message>
    <message>
        <source>Schering bridge.</source>
        <translation>Ponte di Schering</translation>
    </message>
    <message>
        <source>Schering’s bridge is an  AC bridge having four arms,  which are connected in the form of a rhombus or square shape.  One arm consists of a  single  resistor,  one arm  consists of  a series  combination of  resistor and  capacitor,  one arm consists of a  single capacitor  and the other arm consists of a  parallel combination of  resistor and  capacitor.  It is used to measure the value of capacitance. The Schering bridge is  balanced when the  condition  Z4 = Z2·Z3/Z1 is  fulfilled.  Balancing can be  done by  varying the  resistance value of  resistor R1 and the capacitance value of capacitor C1. This allows to calculate the capacitance of the unknown capacitor C4 (and the resistance R4).</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Il ponte di Schering è un ponte di misura in corrente alternata con quattro rami disposti a rombo. Un ramo è costituito da un solo resistore, il secondo da un resistore in serie con un condensatore, il terzo da un solo condensatore e il quarto da un resistore in parallelo con un condensatore. Serve a misurare capacità. Il ponte è in equilibrio quando è soddisfatta la condizione Z4 = Z2·Z3/Z1. Si equilibra variando la resistenza R1 e la capacità C1. Da qui si calcolano la capacità C4 del condensatore incognito e la sua resistenza R4.</translation>
    </message>
    <message>
        <source>Description of the Schering bridge</source>
        <translation>Descrizione del ponte di Schering</translation>
    </message>
    <message>
        <source>What the Schering bridge is made of, what it measures and when it is balanced</source>
        <translation>Di che cosa è composto il ponte di Schering, che cosa misura e quando è in equilibrio</translation>
    </message>
    <message>
        <source>Circuit diagram of the Schering bridge</source>
        <translation>Schema elettrico del ponte di Schering</translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the variable resistor R1 in parallel with the variable capacitor C1, from A to B the resistor R2, from D to C the capacitor C3, and from B to C the unknown capacitor C4 in series with the unknown resistor R4. An AC source feeds A and C, and a detector joins D and B.</source>
        <translation>Quattro rami formano un rombo con i nodi A, B, C e D: da A a D il resistore variabile R1 in parallelo con il condensatore variabile C1, da A a B il resistore R2, da D a C il condensatore C3 e da B a C il condensatore incognito C4 in serie con il resistore incognito R4. Un generatore di tensione alternata alimenta A e C; un rivelatore di zero collega D e B.</translation>
    </message>
    <message>
        <source>Fixed resistor:</source>
        <translation>Resistore fisso:</translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation>Resistore variabile:</translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation>Resistore incognito:</translation>
    </message>
    <message>
        <source>Formulas:</source>
        <translation>Formule:</translation>
    </message>
    <message>
        <source>Variable capacitor:</source>
        <translation>Condensatore variabile:</translation>
    </message>
    <message>
        <source>Unknown capacitor:</source>
        <translation>Condensatore incognito:</translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation>Alimentazione:</translation>
    </message>
    <message>
        <source>Fixed capacitor:</source>
        <translation>Condensatore fisso:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistenza R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistenza R2</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistenza R4</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Frequenza f</translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Capacità C1</translation>
    </message>
    <message>
        <source>Capacitance C3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Capacità C3</translation>
    </message>
    <message>
        <source>Capacitance C4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Capacità C4</translation>
    </message>
    <message>
        <source>R4 = R2 · (C1 / C3)  and  C4 = C3 · (R1 / R2)</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it. Only the word between the two formulas is translated.</extracomment>
        <translation>R4 = R2 · (C1 / C3)  e  C4 = C3 · (R1 / R2)</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Formule</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>R4 equals R2 times the quotient of C1 and C3, and C4 equals C3 times the quotient of R1 and R2</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>R4 è uguale a R2 per il quoziente di C1 e C3, e C4 è uguale a C3 per il quoziente di R1 e R2</translation>
    </message>
</context>
<context>
    <name>TfWien</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Circuiti elettronici: ponti di misura</translation>
    </message>
    <message>
        <source>Wien bridge.</source>
        <translation>Ponte di Wien</translation>
    </message>
    <message>
        <source>Wien’s bridge is an  AC bridge having four arms,  which are connected in the form of a rhombus or square shape.  Two arms consist of a single resistor, one arm consists of a parallel combination of resistor and capacitor and the other arm consists of a series combination of  resistor and  capacitor.  It is  mainly used for  finding the  frequency  value of an  AF range.  The  Wien  bridge is  balanced when the condition  Z4 = Z2·Z3/Z1  is  fulfilled.  Balancing   can be  done by  varying the  resistance  value  of  resistors  R1 and R3.  This  allows  to  calculate the capacitance of the unknown frequency f.</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Il ponte di Wien è un ponte di misura in corrente alternata con quattro rami disposti a rombo. Due rami sono costituiti ciascuno da un solo resistore, il terzo da un resistore in parallelo con un condensatore e il quarto da un resistore in serie con un condensatore. Serve soprattutto a determinare frequenze nella gamma audio. Il ponte è in equilibrio quando è soddisfatta la condizione Z4 = Z2·Z3/Z1. Si equilibra variando le resistenze R1 e R3. Da qui si calcola la frequenza incognita f.</translation>
    </message>
    <message>
        <source>Description of the Wien bridge</source>
        <translation>Descrizione del ponte di Wien</translation>
    </message>
    <message>
        <source>What the Wien bridge is made of, what it measures and when it is balanced</source>
        <translation>Di che cosa è composto il ponte di Wien, che cosa misura e quando è in equilibrio</translation>
    </message>
    <message>
        <source>Circuit diagram of the Wien bridge</source>
        <translation>Schema elettrico del ponte di Wien</translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the capacitor C1 in series with the variable resistor R1, from A to B the resistor R2, from D to C the variable resistor R3 in parallel with the capacitor C3, and from B to C the resistor R4. The AC source between A and C has the unknown frequency f at which the bridge balances, and a detector joins D and B.</source>
        <translation>Quattro rami formano un rombo con i nodi A, B, C e D: da A a D il condensatore C1 in serie con il resistore variabile R1, da A a B il resistore R2, da D a C il resistore variabile R3 in parallelo con il condensatore C3 e da B a C il resistore R4. Il generatore di tensione alternata tra A e C ha la frequenza incognita f alla quale il ponte è in equilibrio; un rivelatore di zero collega D e B.</translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation>Resistori fissi:</translation>
    </message>
    <message>
        <source>Fixed capacitors:</source>
        <translation>Condensatori fissi:</translation>
    </message>
    <message>
        <source>Variable resistors:</source>
        <translation>Resistori variabili:</translation>
    </message>
    <message>
        <source>Formula:</source>
        <translation>Formula:</translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation>Alimentazione:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistenza R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistenza R2</translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistenza R3</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistenza R4</translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Capacità C1</translation>
    </message>
    <message>
        <source>Capacitance C3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Capacità C3</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Frequenza f</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>f equals 1 divided by the product of 2 pi and the square root of the product of R1, R3, C1 and C3</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>f è uguale a 1 diviso il prodotto di 2 pi greco e della radice quadrata del prodotto di R1, R3, C1 e C3</translation>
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
        <translation>Esci</translation>
    </message>
    <message>
        <source>Press %1 to ignore and risk data corruption.<byte value="xd"/>
Press %2 to kill the program.</source>
        <translation>Premi «%1» per ignorare l’errore, con il rischio di alterare i dati.<byte value="xd"/>
Premi «%2» per terminare il programma.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>«%1» non è un numero valido</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operazione in virgola mobile non valida</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Divisione per zero in virgola mobile</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Overflow in virgola mobile</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>kilohms</source>
        <translation>kiloohm</translation>
    </message>
    <message>
        <source>ohms</source>
        <translation>ohm</translation>
    </message>
    <message>
        <source>microfarads</source>
        <translation>microfarad</translation>
    </message>
    <message>
        <source>nanofarads</source>
        <translation>nanofarad</translation>
    </message>
    <message>
        <source>henries</source>
        <translation>henry</translation>
    </message>
    <message>
        <source>millihenries</source>
        <translation>millihenry</translation>
    </message>
    <message>
        <source>hertz</source>
        <translation>hertz</translation>
    </message>
    <message>
        <source>kilohm</source>
        <comment>after the number 1</comment>
        <translation>kiloohm</translation>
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
