<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AccessibleCalculate</name>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>%1 times ten to the %2</source>
        <extracomment>A number in exponent form as it is spoken: %1 is the number before the exponent (1.00), %2 the exponent with its sign in words (minus 6).</extracomment>
        <translation>%1 por diez elevado a %2</translation>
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
        <translation>resultado</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Calculator for five measurement bridges: Wheatstone, Maxwell, Hay, Schering and Wien.</source>
        <translation>Calculadora para cinco puentes de medida: Wheatstone, Maxwell, Hay, Schering y Wien.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options (-platform, -style, -reverse, ...) are taken as well; any other option is refused.</source>
        <translation>También se aceptan las opciones propias de Qt (-platform, -style, -reverse…); cualquier otra opción se rechaza.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; &apos;%1 --help&apos; lists the options</source>
        <translation>%1: opción desconocida «%2»; «%1 --help» muestra las opciones</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>cannot open an X11 display (%1): set DISPLAY to a running X server, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>no se puede abrir una pantalla X11 (%1): haga que DISPLAY apunte a un servidor X en ejecución, o use QT_QPA_PLATFORM=offscreen para trabajar sin pantalla</translation>
    </message>
    <message>
        <source>cannot open the X11 display (%1, DISPLAY=%2): set DISPLAY to a running X server, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>no se puede abrir la pantalla X11 (%1, DISPLAY=%2): haga que DISPLAY apunte a un servidor X en ejecución, o use QT_QPA_PLATFORM=offscreen para trabajar sin pantalla</translation>
    </message>
    <message>
        <source>cannot open a Wayland display (%1): set WAYLAND_DISPLAY to the socket of a running Wayland compositor, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>no se puede abrir una pantalla Wayland (%1): haga que WAYLAND_DISPLAY apunte al socket de un compositor Wayland en ejecución, o use QT_QPA_PLATFORM=offscreen para trabajar sin pantalla</translation>
    </message>
    <message>
        <source>cannot open the Wayland display (%1, WAYLAND_DISPLAY=%2): set WAYLAND_DISPLAY to the socket of a running Wayland compositor, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>no se puede abrir la pantalla Wayland (%1, WAYLAND_DISPLAY=%2): haga que WAYLAND_DISPLAY apunte al socket de un compositor Wayland en ejecución, o use QT_QPA_PLATFORM=offscreen para trabajar sin pantalla</translation>
    </message>
    <message>
        <source>no window system plugin &quot;%1&quot;: install the package %2, or set QT_QPA_PLATFORM to one of those installed: %3</source>
        <translation>no hay ningún complemento de sistema de ventanas «%1»: instale el paquete %2 o asigne a QT_QPA_PLATFORM uno de los instalados: %3</translation>
    </message>
    <message>
        <source>no window system plugin for the %1 session%2: install the package %3</source>
        <translation>no hay ningún complemento de sistema de ventanas para la sesión %1%2: instale el paquete %3</translation>
    </message>
    <message>
        <source>no window system plugin &quot;%1&quot;: set QT_QPA_PLATFORM to one of those installed: %2</source>
        <translation>no hay ningún complemento de sistema de ventanas «%1»: asigne a QT_QPA_PLATFORM uno de los instalados: %2</translation>
    </message>
    <message>
        <source>cannot open a display: set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland), or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>no se puede abrir ninguna pantalla: defina DISPLAY (X11) o WAYLAND_DISPLAY (Wayland), o use QT_QPA_PLATFORM=offscreen para trabajar sin pantalla</translation>
    </message>
    <message>
        <source>cannot open the display (%1): set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running display server, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>no se puede abrir la pantalla (%1): haga que DISPLAY (X11) o WAYLAND_DISPLAY (Wayland) apunte a un servidor de pantalla en ejecución, o use QT_QPA_PLATFORM=offscreen para trabajar sin pantalla</translation>
    </message>
    <message>
        <source>no window system plugin &quot;windows&quot;: install Quorvane again, its folder lacks platforms\qwindows.dll</source>
        <translation>no hay ningún complemento de sistema de ventanas «windows»: vuelva a instalar Quorvane, a su carpeta le falta platforms\qwindows.dll</translation>
    </message>
    <message>
        <source>cannot open the Windows desktop%1: start the program in a user&apos;s desktop session, or set QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>no se puede abrir el escritorio de Windows%1: inicie el programa en la sesión de escritorio de un usuario, o use QT_QPA_PLATFORM=offscreen para trabajar sin escritorio</translation>
    </message>
</context>
<context>
    <name>ReadParameters</name>
    <message>
        <source>Missing parameter value!</source>
        <translation>Falta un valor de entrada.</translation>
    </message>
    <message>
        <source>Parameter value must be positive!</source>
        <translation>El valor de entrada debe ser positivo.</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Error de entrada</translation>
    </message>
</context>
<context>
    <name>TfBridges</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Circuitos electrónicos: puentes de medida</translation>
    </message>
    <message>
        <source>Circuit diagram of the Wheatstone bridge</source>
        <translation>Esquema del puente de Wheatstone</translation>
    </message>
    <message>
        <source>Four resistors in a diamond of the nodes A, B, C and D: R1 from A to D, R2 from A to B, the variable resistor R3 from D to C and the unknown resistor R4 from B to C. A battery feeds A and C, and a galvanometer joins D and B.</source>
        <translation>Cuatro resistencias en rombo entre los nodos A, B, C y D: R1 de A a D, R2 de A a B, la resistencia variable R3 de D a C y la resistencia desconocida R4 de B a C. Una batería alimenta A y C; un galvanómetro une D y B.</translation>
    </message>
    <message>
        <source>Wheatstone bridge.</source>
        <translation>Puente de Wheatstone</translation>
    </message>
    <message>
        <source>Wheatstone’s  bridge is a  simple  DC bridge,  which is mainly having  four arms. These  four  arms form a  rhombus or  square  shape and  each  arm  consists of one  resistor.  It is used to  measure  the  value of medium resistance.  The Wheatstone bridge is balanced when no  current flows through the diagonal arm DB. Balancing can be done by varying the resistance value of resistor R3. This allows to calculate the value of the resistance of the unknown resistor R4.</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>El puente de Wheatstone es un puente de medida sencillo de corriente continua con cuatro ramas dispuestas en rombo; cada rama consta de una resistencia. Se usa para medir resistencias medias. El puente está equilibrado cuando no circula corriente por la rama diagonal DB. Se equilibra variando el valor de la resistencia R3. Así se puede calcular el valor de la resistencia desconocida R4.</translation>
    </message>
    <message>
        <source>Description of the Wheatstone bridge</source>
        <translation>Descripción del puente de Wheatstone</translation>
    </message>
    <message>
        <source>What the Wheatstone bridge is made of, what it measures and when it is balanced</source>
        <translation>De qué se compone el puente de Wheatstone, qué mide y cuándo está equilibrado</translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation>Resistencias fijas:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistencia R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistencia R2</translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation>Resistencia variable:</translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistencia R3</translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation>Resistencia desconocida:</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistencia R4</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Formula:</source>
        <translation>Fórmula:</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Puente</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Resistance unit</source>
        <translation>Unidad de resistencia</translation>
    </message>
    <message>
        <source>Capacitance unit</source>
        <translation>Unidad de capacidad</translation>
    </message>
    <message>
        <source>Inductance unit</source>
        <translation>Unidad de inductancia</translation>
    </message>
    <message>
        <source>Data display</source>
        <translation>Presentación de los datos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About &quot;Quorvane&quot;</source>
        <translation>Acerca de Quorvane</translation>
    </message>
    <message>
        <source>Electronic circuits.<byte value="xd"/>
Measurement bridges: Wheatstone bridge, Maxwell bridge, Hay bridge, Schering bridge, Wien bridge.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, October 2022</source>
        <translation>Circuitos electrónicos.<byte value="xd"/>
Puentes de medida: puente de Wheatstone, puente de Maxwell, puente de Hay, puente de Schering, puente de Wien.<byte value="xd"/>
<byte value="xd"/>
Versión 1.0, octubre de 2022</translation>
    </message>
    <message>
        <source>R4 equals R3 times the quotient of R2 and R1</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>R4 es igual a R3 por el cociente de R2 entre R1</translation>
    </message>
    <message>
        <source>&amp;Bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Puente</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Resistance unit</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Unidad de &amp;resistencia</translation>
    </message>
    <message>
        <source>&amp;Capacitance unit</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Unidad de &amp;capacidad</translation>
    </message>
    <message>
        <source>&amp;Inductance unit</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Unidad de &amp;inductancia</translation>
    </message>
    <message>
        <source>&amp;Data display</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Presentación de los datos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Wheatstone bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Puente de &amp;Wheatstone</translation>
    </message>
    <message>
        <source>&amp;Maxwell bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Puente de &amp;Maxwell</translation>
    </message>
    <message>
        <source>&amp;Hay bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Puente de &amp;Hay</translation>
    </message>
    <message>
        <source>&amp;Schering bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Puente de &amp;Schering</translation>
    </message>
    <message>
        <source>W&amp;ien bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Puente de W&amp;ien</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>S&amp;alir</translation>
    </message>
    <message>
        <source>&amp;Integer</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Sin decimales</translation>
    </message>
    <message>
        <source>&amp;1 decimal</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;1 decimal</translation>
    </message>
    <message>
        <source>&amp;2 decimals</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;2 decimales</translation>
    </message>
    <message>
        <source>&amp;3 decimals</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;3 decimales</translation>
    </message>
    <message>
        <source>&amp;Keep input values</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Conservar los &amp;valores introducidos</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Acerca de Quorvane</translation>
    </message>
</context>
<context>
    <name>TfHay</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Circuitos electrónicos: puentes de medida</translation>
    </message>
    <message>
        <source>Hay bridge.</source>
        <translation>Puente de Hay</translation>
    </message>
    <message>
        <source>Hay’s  bridge is an  AC  bridge having  four  arms,  which are  connected in the  form of a  rhombus or  square shape. Two  arms of this  bridge consist of a  single resistor,  one  arm consists of a  series combination of  resistor and  inductor and the other arm consists of a series combination of  resistor and  capacitor.  It is used to  measure the value of high inductance. The Hay  bridge is balanced when the  condition  Z4 = Z2·Z3/Z1 is  fulfilled.  Balancing can be  done by  varying the  resistance value of  resistor R1 and the  capacitance value of capacitor C1. This allows to calculate the inductance of the unknown inductor L4 (and the resistance R4).</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>El puente de Hay es un puente de medida de corriente alterna con cuatro ramas dispuestas en rombo. Dos ramas constan cada una de una sola resistencia, otra de una resistencia en serie con una bobina y la última de una resistencia en serie con un condensador. Se usa para medir inductancias altas. El puente está equilibrado cuando se cumple la condición Z4&#xa0;=&#xa0;Z2·Z3/⁠Z1. Se equilibra variando la resistencia R1 y la capacidad C1. Así se puede calcular la inductancia L4 de la bobina desconocida y su resistencia R4.</translation>
    </message>
    <message>
        <source>Description of the Hay bridge</source>
        <translation>Descripción del puente de Hay</translation>
    </message>
    <message>
        <source>What the Hay bridge is made of, what it measures and when it is balanced</source>
        <translation>De qué se compone el puente de Hay, qué mide y cuándo está equilibrado</translation>
    </message>
    <message>
        <source>Circuit diagram of the Hay bridge</source>
        <translation>Esquema del puente de Hay</translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the variable capacitor C1 in series with the variable resistor R1, from A to B the resistor R2, from D to C the resistor R3, and from B to C the unknown inductor L4 in series with the unknown resistor R4. An AC source feeds A and C, and a detector joins D and B.</source>
        <translation>Cuatro ramas en rombo entre los nodos A, B, C y D: de A a D el condensador variable C1 en serie con la resistencia variable R1, de A a B la resistencia R2, de D a C la resistencia R3 y de B a C la bobina desconocida L4 en serie con la resistencia desconocida R4. Una fuente de corriente alterna alimenta A y C; un detector une D y B.</translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation>Resistencias fijas:</translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation>Resistencia variable:</translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation>Resistencia desconocida:</translation>
    </message>
    <message>
        <source>Formulas:</source>
        <translation>Fórmulas:</translation>
    </message>
    <message>
        <source>Variable capacitor:</source>
        <translation>Condensador variable:</translation>
    </message>
    <message>
        <source>Unknown inductor:</source>
        <translation>Bobina desconocida:</translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation>Alimentación:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistencia R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistencia R2</translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistencia R3</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistencia R4</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Frecuencia f</translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Capacidad C1</translation>
    </message>
    <message>
        <source>Inductance L4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Inductancia L4</translation>
    </message>
    <message>
        <source>Formula for R4</source>
        <translation>Fórmula de R4</translation>
    </message>
    <message>
        <source>Formula for L4</source>
        <translation>Fórmula de L4</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>R4 equals omega squared times C1 squared times R1 times R2 times R3, divided by the sum of 1 and the product of omega squared, R1 squared and C1 squared</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>R4 es igual a omega al cuadrado por C1 al cuadrado por R1 por R2 por R3, dividido entre la suma de 1 y el producto de omega al cuadrado, R1 al cuadrado y C1 al cuadrado</translation>
    </message>
    <message>
        <source>L4 equals R2 times R3 times C1, divided by the sum of 1 and the product of omega squared, R1 squared and C1 squared</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>L4 es igual a R2 por R3 por C1, dividido entre la suma de 1 y el producto de omega al cuadrado, R1 al cuadrado y C1 al cuadrado</translation>
    </message>
</context>
<context>
    <name>TfMaxwell</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Circuitos electrónicos: puentes de medida</translation>
    </message>
    <message>
        <source>Maxwell bridge.</source>
        <translation>Puente de Maxwell</translation>
    </message>
    <message>
        <source>Maxwell’s bridge is an  AC bridge having  four arms,  which are connected in the form of a  rhombus or  square shape.  Two arms of this bridge  consist of a  single resistor, one  arm consists of a series  combination of  resistor and  inductor and the  other arm consists of a parallel  combination of resistor and capacitor.  It is used to  measure the value of  medium inductance.  The Maxwell bridge is  balanced when the  condition  Z4 = Z2·Z3/Z1 is fulfilled.  Balancing can be  done by  varying the  resistance value of  resistor R1 and the capacitance value of capacitor C1. This allows to calculate the inductance of the unknown inductor L4 (and the resistance R4).</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>El puente de Maxwell es un puente de medida de corriente alterna con cuatro ramas dispuestas en rombo. Dos ramas constan cada una de una sola resistencia, otra de una resistencia en serie con una bobina y la última de una resistencia en paralelo con un condensador. Se usa para medir inductancias medias. El puente está equilibrado cuando se cumple la condición Z4&#xa0;=&#xa0;Z2·Z3/⁠Z1. Se equilibra variando la resistencia R1 y la capacidad C1. Así se puede calcular la inductancia L4 de la bobina desconocida y su resistencia R4.</translation>
    </message>
    <message>
        <source>Description of the Maxwell bridge</source>
        <translation>Descripción del puente de Maxwell</translation>
    </message>
    <message>
        <source>What the Maxwell bridge is made of, what it measures and when it is balanced</source>
        <translation>De qué se compone el puente de Maxwell, qué mide y cuándo está equilibrado</translation>
    </message>
    <message>
        <source>Circuit diagram of the Maxwell bridge</source>
        <translation>Esquema del puente de Maxwell</translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the variable resistor R1 in parallel with the variable capacitor C1, from A to B the resistor R2, from D to C the resistor R3, and from B to C the unknown inductor L4 in series with the unknown resistor R4. An AC source feeds A and C, and a detector joins D and B.</source>
        <translation>Cuatro ramas en rombo entre los nodos A, B, C y D: de A a D la resistencia variable R1 en paralelo con el condensador variable C1, de A a B la resistencia R2, de D a C la resistencia R3 y de B a C la bobina desconocida L4 en serie con la resistencia desconocida R4. Una fuente de corriente alterna alimenta A y C; un detector une D y B.</translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation>Resistencias fijas:</translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation>Resistencia variable:</translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation>Resistencia desconocida:</translation>
    </message>
    <message>
        <source>Formulas:</source>
        <translation>Fórmulas:</translation>
    </message>
    <message>
        <source>Variable capacitor:</source>
        <translation>Condensador variable:</translation>
    </message>
    <message>
        <source>Unknown inductor:</source>
        <translation>Bobina desconocida:</translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation>Alimentación:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistencia R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistencia R2</translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistencia R3</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistencia R4</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Frecuencia f</translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Capacidad C1</translation>
    </message>
    <message>
        <source>Inductance L4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Inductancia L4</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Fórmulas</translation>
    </message>
    <message>
        <source>R4 equals R2 times R3 divided by R1, and L4 equals C1 times R2 times R3</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>R4 es igual a R2 por R3 dividido entre R1, y L4 es igual a C1 por R2 por R3</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>R4 = R2 · R3 / R1  and  L4 = C1 · R2 · R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it. Only the word between the two formulas is translated.</extracomment>
        <translation>R4 = R2 · R3 / R1  y  L4 = C1 · R2 · R3</translation>
    </message>
</context>
<context>
    <name>TfSchering</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Circuitos electrónicos: puentes de medida</translation>
    </message>
    <message>
        <source>Schering bridge.</source>
        <translation>Puente de Schering</translation>
    </message>
    <message>
        <source>Schering’s bridge is an  AC bridge having four arms,  which are connected in the form of a rhombus or square shape.  One arm consists of a  single  resistor,  one arm  consists of  a series  combination of  resistor and  capacitor,  one arm consists of a  single capacitor  and the other arm consists of a  parallel combination of  resistor and  capacitor.  It is used to measure the value of capacitance. The Schering bridge is  balanced when the  condition  Z4 = Z2·Z3/Z1 is  fulfilled.  Balancing can be  done by  varying the  resistance value of  resistor R1 and the capacitance value of capacitor C1. This allows to calculate the capacitance of the unknown capacitor C4 (and the resistance R4).</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>El puente de Schering es un puente de medida de corriente alterna con cuatro ramas dispuestas en rombo. Una rama consta de una sola resistencia, otra de una resistencia en serie con un condensador, otra de un solo condensador y la última de una resistencia en paralelo con un condensador. Se usa para medir capacidades. El puente está equilibrado cuando se cumple la condición Z4&#xa0;=&#xa0;Z2·Z3/⁠Z1. Se equilibra variando la resistencia R1 y la capacidad C1. Así se puede calcular la capacidad C4 del condensador desconocido y su resistencia R4.</translation>
    </message>
    <message>
        <source>Description of the Schering bridge</source>
        <translation>Descripción del puente de Schering</translation>
    </message>
    <message>
        <source>What the Schering bridge is made of, what it measures and when it is balanced</source>
        <translation>De qué se compone el puente de Schering, qué mide y cuándo está equilibrado</translation>
    </message>
    <message>
        <source>Circuit diagram of the Schering bridge</source>
        <translation>Esquema del puente de Schering</translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the variable resistor R1 in parallel with the variable capacitor C1, from A to B the resistor R2, from D to C the capacitor C3, and from B to C the unknown capacitor C4 in series with the unknown resistor R4. An AC source feeds A and C, and a detector joins D and B.</source>
        <translation>Cuatro ramas en rombo entre los nodos A, B, C y D: de A a D la resistencia variable R1 en paralelo con el condensador variable C1, de A a B la resistencia R2, de D a C el condensador C3 y de B a C el condensador desconocido C4 en serie con la resistencia desconocida R4. Una fuente de corriente alterna alimenta A y C; un detector une D y B.</translation>
    </message>
    <message>
        <source>Fixed resistor:</source>
        <translation>Resistencia fija:</translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation>Resistencia variable:</translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation>Resistencia desconocida:</translation>
    </message>
    <message>
        <source>Formulas:</source>
        <translation>Fórmulas:</translation>
    </message>
    <message>
        <source>Variable capacitor:</source>
        <translation>Condensador variable:</translation>
    </message>
    <message>
        <source>Unknown capacitor:</source>
        <translation>Condensador desconocido:</translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation>Alimentación:</translation>
    </message>
    <message>
        <source>Fixed capacitor:</source>
        <translation>Condensador fijo:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistencia R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistencia R2</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistencia R4</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Frecuencia f</translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Capacidad C1</translation>
    </message>
    <message>
        <source>Capacitance C3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Capacidad C3</translation>
    </message>
    <message>
        <source>Capacitance C4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Capacidad C4</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Fórmulas</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>R4 = R2 · (C1 / C3)  and  C4 = C3 · (R1 / R2)</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it. Only the word between the two formulas is translated.</extracomment>
        <translation>R4 = R2 · (C1 / C3)  y  C4 = C3 · (R1 / R2)</translation>
    </message>
    <message>
        <source>R4 equals R2 times the quotient of C1 and C3, and C4 equals C3 times the quotient of R1 and R2</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>R4 es igual a R2 por el cociente de C1 entre C3, y C4 es igual a C3 por el cociente de R1 entre R2</translation>
    </message>
</context>
<context>
    <name>TfWien</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Circuitos electrónicos: puentes de medida</translation>
    </message>
    <message>
        <source>Wien bridge.</source>
        <translation>Puente de Wien</translation>
    </message>
    <message>
        <source>Wien’s bridge is an  AC bridge having four arms,  which are connected in the form of a rhombus or square shape.  Two arms consist of a single resistor, one arm consists of a parallel combination of resistor and capacitor and the other arm consists of a series combination of  resistor and  capacitor.  It is  mainly used for  finding the  frequency  value of an  AF range.  The  Wien  bridge is  balanced when the condition  Z4 = Z2·Z3/Z1  is  fulfilled.  Balancing   can be  done by  varying the  resistance  value  of  resistors  R1 and R3.  This  allows  to  calculate the capacitance of the unknown frequency f.</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>El puente de Wien es un puente de medida de corriente alterna con cuatro ramas dispuestas en rombo. Dos ramas constan cada una de una sola resistencia, otra de una resistencia en paralelo con un condensador y la última de una resistencia en serie con un condensador. Se usa sobre todo para determinar frecuencias en la gama de audio. El puente está equilibrado cuando se cumple la condición Z4&#xa0;=&#xa0;Z2·Z3/⁠Z1. Se equilibra variando las resistencias R1 y R3. Así se puede calcular la frecuencia desconocida f.</translation>
    </message>
    <message>
        <source>Description of the Wien bridge</source>
        <translation>Descripción del puente de Wien</translation>
    </message>
    <message>
        <source>What the Wien bridge is made of, what it measures and when it is balanced</source>
        <translation>De qué se compone el puente de Wien, qué mide y cuándo está equilibrado</translation>
    </message>
    <message>
        <source>Circuit diagram of the Wien bridge</source>
        <translation>Esquema del puente de Wien</translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the capacitor C1 in series with the variable resistor R1, from A to B the resistor R2, from D to C the variable resistor R3 in parallel with the capacitor C3, and from B to C the resistor R4. The AC source between A and C has the unknown frequency f at which the bridge balances, and a detector joins D and B.</source>
        <translation>Cuatro ramas en rombo entre los nodos A, B, C y D: de A a D el condensador C1 en serie con la resistencia variable R1, de A a B la resistencia R2, de D a C la resistencia variable R3 en paralelo con el condensador C3 y de B a C la resistencia R4. La fuente de corriente alterna entre A y C tiene la frecuencia desconocida f a la que el puente se equilibra; un detector une D y B.</translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation>Resistencias fijas:</translation>
    </message>
    <message>
        <source>Fixed capacitors:</source>
        <translation>Condensadores fijos:</translation>
    </message>
    <message>
        <source>Variable resistors:</source>
        <translation>Resistencias variables:</translation>
    </message>
    <message>
        <source>Formula:</source>
        <translation>Fórmula:</translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation>Alimentación:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistencia R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistencia R2</translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistencia R3</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistencia R4</translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Capacidad C1</translation>
    </message>
    <message>
        <source>Capacitance C3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Capacidad C3</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Frecuencia f</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>f equals 1 divided by the product of 2 pi and the square root of the product of R1, R3, C1 and C3</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>f es igual a 1 dividido entre el producto de 2 pi y la raíz cuadrada del producto de R1, R3, C1 y C3</translation>
    </message>
</context>
<context>
    <name>UnexpectedError</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Press %1 to ignore and risk data corruption.<byte value="xd"/>
Press %2 to kill the program.</source>
        <translation>Pulse «%1» para pasar por alto el error, con riesgo de corromper los datos.<byte value="xd"/>
Pulse «%2» para terminar el programa.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>«%1» no es un número válido</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operación de coma flotante no válida</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>División por cero en coma flotante</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Desbordamiento de coma flotante</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>kilohms</source>
        <translation>kiloohmios</translation>
    </message>
    <message>
        <source>ohms</source>
        <translation>ohmios</translation>
    </message>
    <message>
        <source>microfarads</source>
        <translation>microfaradios</translation>
    </message>
    <message>
        <source>nanofarads</source>
        <translation>nanofaradios</translation>
    </message>
    <message>
        <source>henries</source>
        <translation>henrios</translation>
    </message>
    <message>
        <source>millihenries</source>
        <translation>milihenrios</translation>
    </message>
    <message>
        <source>hertz</source>
        <translation>hercios</translation>
    </message>
    <message>
        <source>kilohm</source>
        <comment>after the number 1</comment>
        <translation>kiloohmio</translation>
    </message>
    <message>
        <source>ohm</source>
        <comment>after the number 1</comment>
        <translation>ohmio</translation>
    </message>
    <message>
        <source>microfarad</source>
        <comment>after the number 1</comment>
        <translation>microfaradio</translation>
    </message>
    <message>
        <source>nanofarad</source>
        <comment>after the number 1</comment>
        <translation>nanofaradio</translation>
    </message>
    <message>
        <source>henry</source>
        <comment>after the number 1</comment>
        <translation>henrio</translation>
    </message>
    <message>
        <source>millihenry</source>
        <comment>after the number 1</comment>
        <translation>milihenrio</translation>
    </message>
    <message>
        <source>hertz</source>
        <comment>after the number 1</comment>
        <translation>hercio</translation>
    </message>
</context>
</TS>
