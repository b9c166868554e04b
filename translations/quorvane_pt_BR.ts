<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
        <translation>%1 vezes dez elevado a %2</translation>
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
        <translation>Mostra a ajuda sobre as opções da linha de comando.</translation>
    </message>
    <message>
        <source>Calculator for five measurement bridges: Wheatstone, Maxwell, Hay, Schering and Wien.</source>
        <translation>Calculadora para cinco pontes de medição: Wheatstone, Maxwell, Hay, Schering e Wien.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options (-platform, -style, -reverse, ...) are taken as well; any other option is refused.</source>
        <translation>As opções próprias do Qt (-platform, -style, -reverse…) também são aceitas; qualquer outra opção é recusada.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; &apos;%1 --help&apos; lists the options</source>
        <translation>%1: opção desconhecida “%2”; “%1 --help” lista as opções</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>cannot open an X11 display (%1): set DISPLAY to a running X server, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>não é possível abrir uma tela X11 (%1): aponte DISPLAY para um servidor X em execução, ou use QT_QPA_PLATFORM=offscreen para executar sem tela</translation>
    </message>
    <message>
        <source>cannot open the X11 display (%1, DISPLAY=%2): set DISPLAY to a running X server, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>não é possível abrir a tela X11 (%1, DISPLAY=%2): aponte DISPLAY para um servidor X em execução, ou use QT_QPA_PLATFORM=offscreen para executar sem tela</translation>
    </message>
    <message>
        <source>cannot open a Wayland display (%1): set WAYLAND_DISPLAY to the socket of a running Wayland compositor, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>não é possível abrir uma tela Wayland (%1): aponte WAYLAND_DISPLAY para o socket de um compositor Wayland em execução, ou use QT_QPA_PLATFORM=offscreen para executar sem tela</translation>
    </message>
    <message>
        <source>cannot open the Wayland display (%1, WAYLAND_DISPLAY=%2): set WAYLAND_DISPLAY to the socket of a running Wayland compositor, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>não é possível abrir a tela Wayland (%1, WAYLAND_DISPLAY=%2): aponte WAYLAND_DISPLAY para o socket de um compositor Wayland em execução, ou use QT_QPA_PLATFORM=offscreen para executar sem tela</translation>
    </message>
    <message>
        <source>no window system plugin &quot;%1&quot;: install the package %2, or set QT_QPA_PLATFORM to one of those installed: %3</source>
        <translation>nenhum plugin de sistema de janelas “%1”: instale o pacote %2 ou defina QT_QPA_PLATFORM como um dos instalados: %3</translation>
    </message>
    <message>
        <source>no window system plugin for the %1 session%2: install the package %3</source>
        <translation>nenhum plugin de sistema de janelas para a sessão %1%2: instale o pacote %3</translation>
    </message>
    <message>
        <source>no window system plugin &quot;%1&quot;: set QT_QPA_PLATFORM to one of those installed: %2</source>
        <translation>nenhum plugin de sistema de janelas “%1”: defina QT_QPA_PLATFORM como um dos instalados: %2</translation>
    </message>
    <message>
        <source>cannot open a display: set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland), or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>não é possível abrir uma tela: defina DISPLAY (X11) ou WAYLAND_DISPLAY (Wayland), ou use QT_QPA_PLATFORM=offscreen para executar sem tela</translation>
    </message>
    <message>
        <source>cannot open the display (%1): set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running display server, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>não é possível abrir a tela (%1): aponte DISPLAY (X11) ou WAYLAND_DISPLAY (Wayland) para um servidor gráfico em execução, ou use QT_QPA_PLATFORM=offscreen para executar sem tela</translation>
    </message>
    <message>
        <source>no window system plugin &quot;windows&quot;: install Quorvane again, its folder lacks platforms\qwindows.dll</source>
        <translation>nenhum plugin de sistema de janelas “windows”: instale o Quorvane novamente, falta platforms\qwindows.dll na pasta dele</translation>
    </message>
    <message>
        <source>cannot open the Windows desktop%1: start the program in a user&apos;s desktop session, or set QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>não é possível abrir a área de trabalho do Windows%1: inicie o programa na sessão de área de trabalho de um usuário, ou use QT_QPA_PLATFORM=offscreen para executar sem área de trabalho</translation>
    </message>
</context>
<context>
    <name>ReadParameters</name>
    <message>
        <source>Missing parameter value!</source>
        <translation>Falta um valor de entrada.</translation>
    </message>
    <message>
        <source>Parameter value must be positive!</source>
        <translation>O valor de entrada deve ser positivo.</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Erro de entrada</translation>
    </message>
</context>
<context>
    <name>TfBridges</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Circuitos eletrônicos: pontes de medição</translation>
    </message>
    <message>
        <source>Circuit diagram of the Wheatstone bridge</source>
        <translation>Esquema elétrico da ponte de Wheatstone</translation>
    </message>
    <message>
        <source>Four resistors in a diamond of the nodes A, B, C and D: R1 from A to D, R2 from A to B, the variable resistor R3 from D to C and the unknown resistor R4 from B to C. A battery feeds A and C, and a galvanometer joins D and B.</source>
        <translation>Quatro resistores formam um losango com os nós A, B, C e D: R1 de A a D, R2 de A a B, o resistor variável R3 de D a C e o resistor desconhecido R4 de B a C. Uma bateria alimenta A e C; um galvanômetro liga D e B.</translation>
    </message>
    <message>
        <source>Wheatstone bridge.</source>
        <translation>Ponte de Wheatstone</translation>
    </message>
    <message>
        <source>Wheatstone’s  bridge is a  simple  DC bridge,  which is mainly having  four arms. These  four  arms form a  rhombus or  square  shape and  each  arm  consists of one  resistor.  It is used to  measure  the  value of medium resistance.  The Wheatstone bridge is balanced when no  current flows through the diagonal arm DB. Balancing can be done by varying the resistance value of resistor R3. This allows to calculate the value of the resistance of the unknown resistor R4.</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>A ponte de Wheatstone é uma ponte de medição simples de corrente contínua com quatro braços dispostos em losango; cada braço é formado por um resistor. Ela serve para medir resistências médias. A ponte está equilibrada quando não circula corrente pela diagonal DB. O equilíbrio é obtido variando-se a resistência do resistor R3. Assim se calcula a resistência do resistor desconhecido R4.</translation>
    </message>
    <message>
        <source>Description of the Wheatstone bridge</source>
        <translation>Descrição da ponte de Wheatstone</translation>
    </message>
    <message>
        <source>What the Wheatstone bridge is made of, what it measures and when it is balanced</source>
        <translation>Do que a ponte de Wheatstone é composta, o que ela mede e quando está equilibrada</translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation>Resistores fixos:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistência R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistência R2</translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation>Resistor variável:</translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistência R3</translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation>Resistor desconhecido:</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistência R4</translation>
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
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Ponte</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Resistance unit</source>
        <translation>Unidade de resistência</translation>
    </message>
    <message>
        <source>Capacitance unit</source>
        <translation>Unidade de capacitância</translation>
    </message>
    <message>
        <source>Inductance unit</source>
        <translation>Unidade de indutância</translation>
    </message>
    <message>
        <source>Data display</source>
        <translation>Exibição dos valores</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About &quot;Quorvane&quot;</source>
        <translation>Sobre o Quorvane</translation>
    </message>
    <message>
        <source>Electronic circuits.<byte value="xd"/>
Measurement bridges: Wheatstone bridge, Maxwell bridge, Hay bridge, Schering bridge, Wien bridge.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, October 2022</source>
        <translation>Circuitos eletrônicos.<byte value="xd"/>
Pontes de medição: ponte de Wheatstone, ponte de Maxwell, ponte de Hay, ponte de Schering, ponte de Wien.<byte value="xd"/>
<byte value="xd"/>
Versão 1.0, outubro de 2022</translation>
    </message>
    <message>
        <source>R4 equals R3 times the quotient of R2 and R1</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>R4 é igual a R3 vezes o quociente de R2 por R1</translation>
    </message>
    <message>
        <source>&amp;Bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Ponte</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Resistance unit</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Unidade de &amp;resistência</translation>
    </message>
    <message>
        <source>&amp;Capacitance unit</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Unidade de &amp;capacitância</translation>
    </message>
    <message>
        <source>&amp;Inductance unit</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Unidade de &amp;indutância</translation>
    </message>
    <message>
        <source>&amp;Data display</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Exibição dos valores</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Wheatstone bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Ponte de &amp;Wheatstone</translation>
    </message>
    <message>
        <source>&amp;Maxwell bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Ponte de &amp;Maxwell</translation>
    </message>
    <message>
        <source>&amp;Hay bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Ponte de &amp;Hay</translation>
    </message>
    <message>
        <source>&amp;Schering bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Ponte de &amp;Schering</translation>
    </message>
    <message>
        <source>W&amp;ien bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Ponte de W&amp;ien</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Integer</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Sem casas decimais</translation>
    </message>
    <message>
        <source>&amp;1 decimal</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;1 casa decimal</translation>
    </message>
    <message>
        <source>&amp;2 decimals</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;2 casas decimais</translation>
    </message>
    <message>
        <source>&amp;3 decimals</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;3 casas decimais</translation>
    </message>
    <message>
        <source>&amp;Keep input values</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Manter os valores digitados</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Sobre o Quorvane</translation>
    </message>
</context>
<context>
    <name>TfHay</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Circuitos eletrônicos: pontes de medição</translation>
    </message>
    <message>
        <source>Hay bridge.</source>
        <translation>Ponte de Hay</translation>
    </message>
    <message>
        <source>Hay’s  bridge is an  AC  bridge having  four  arms,  which are  connected in the  form of a  rhombus or  square shape. Two  arms of this  bridge consist of a  single resistor,  one  arm consists of a  series combination of  resistor and  inductor and the other arm consists of a series combination of  resistor and  capacitor.  It is used to  measure the value of high inductance. The Hay  bridge is balanced when the  condition  Z4 = Z2·Z3/Z1 is  fulfilled.  Balancing can be  done by  varying the  resistance value of  resistor R1 and the  capacitance value of capacitor C1. This allows to calculate the inductance of the unknown inductor L4 (and the resistance R4).</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>A ponte de Hay é uma ponte de medição de corrente alternada com quatro braços dispostos em losango. Dois braços são formados cada um por um único resistor, o terceiro por um resistor em série com um indutor e o quarto por um resistor em série com um capacitor. Ela serve para medir indutâncias altas. A ponte está equilibrada quando a condição Z4 = Z2·Z3/Z1 é satisfeita. O equilíbrio é obtido variando-se a resistência R1 e a capacitância C1. Assim se calculam a indutância L4 do indutor desconhecido e sua resistência R4.</translation>
    </message>
    <message>
        <source>Description of the Hay bridge</source>
        <translation>Descrição da ponte de Hay</translation>
    </message>
    <message>
        <source>What the Hay bridge is made of, what it measures and when it is balanced</source>
        <translation>Do que a ponte de Hay é composta, o que ela mede e quando está equilibrada</translation>
    </message>
    <message>
        <source>Circuit diagram of the Hay bridge</source>
        <translation>Esquema elétrico da ponte de Hay</translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the variable capacitor C1 in series with the variable resistor R1, from A to B the resistor R2, from D to C the resistor R3, and from B to C the unknown inductor L4 in series with the unknown resistor R4. An AC source feeds A and C, and a detector joins D and B.</source>
        <translation>Quatro braços formam um losango com os nós A, B, C e D: de A a D o capacitor variável C1 em série com o resistor variável R1, de A a B o resistor R2, de D a C o resistor R3 e de B a C o indutor desconhecido L4 em série com o resistor desconhecido R4. Uma fonte de tensão alternada alimenta A e C; um detector de nulo liga D e B.</translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation>Resistores fixos:</translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation>Resistor variável:</translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation>Resistor desconhecido:</translation>
    </message>
    <message>
        <source>Formulas:</source>
        <translation>Fórmulas:</translation>
    </message>
    <message>
        <source>Variable capacitor:</source>
        <translation>Capacitor variável:</translation>
    </message>
    <message>
        <source>Unknown inductor:</source>
        <translation>Indutor desconhecido:</translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation>Alimentação:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistência R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistência R2</translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistência R3</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistência R4</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Frequência f</translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Capacitância C1</translation>
    </message>
    <message>
        <source>Inductance L4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Indutância L4</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>R4 equals omega squared times C1 squared times R1 times R2 times R3, divided by the sum of 1 and the product of omega squared, R1 squared and C1 squared</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>R4 é igual a ômega ao quadrado vezes C1 ao quadrado vezes R1 vezes R2 vezes R3, dividido pela soma de 1 com o produto de ômega ao quadrado, R1 ao quadrado e C1 ao quadrado</translation>
    </message>
    <message>
        <source>L4 equals R2 times R3 times C1, divided by the sum of 1 and the product of omega squared, R1 squared and C1 squared</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>L4 é igual a R2 vezes R3 vezes C1, dividido pela soma de 1 com o produto de ômega ao quadrado, R1 ao quadrado e C1 ao quadrado</translation>
    </message>
</context>
<context>
    <name>TfMaxwell</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Circuitos eletrônicos: pontes de medição</translation>
    </message>
    <message>
        <source>Maxwell bridge.</source>
        <translation>Ponte de Maxwell</translation>
    </message>
    <message>
        <source>Maxwell’s bridge is an  AC bridge having  four arms,  which are connected in the form of a  rhombus or  square shape.  Two arms of this bridge  consist of a  single resistor, one  arm consists of a series  combination of  resistor and  inductor and the  other arm consists of a parallel  combination of resistor and capacitor.  It is used to  measure the value of  medium inductance.  The Maxwell bridge is  balanced when the  condition  Z4 = Z2·Z3/Z1 is fulfilled.  Balancing can be  done by  varying the  resistance value of  resistor R1 and the capacitance value of capacitor C1. This allows to calculate the inductance of the unknown inductor L4 (and the resistance R4).</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>A ponte de Maxwell é uma ponte de medição de corrente alternada com quatro braços dispostos em losango. Dois braços são formados cada um por um único resistor, o terceiro por um resistor em série com um indutor e o quarto por um resistor em paralelo com um capacitor. Ela serve para medir indutâncias médias. A ponte está equilibrada quando a condição Z4 = Z2·Z3/Z1 é satisfeita. O equilíbrio é obtido variando-se a resistência R1 e a capacitância C1. Assim se calculam a indutância L4 do indutor desconhecido e sua resistência R4.</translation>
    </message>
    <message>
        <source>Description of the Maxwell bridge</source>
        <translation>Descrição da ponte de Maxwell</translation>
    </message>
    <message>
        <source>What the Maxwell bridge is made of, what it measures and when it is balanced</source>
        <translation>Do que a ponte de Maxwell é composta, o que ela mede e quando está equilibrada</translation>
    </message>
    <message>
        <source>Circuit diagram of the Maxwell bridge</source>
        <translation>Esquema elétrico da ponte de Maxwell</translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the variable resistor R1 in parallel with the variable capacitor C1, from A to B the resistor R2, from D to C the resistor R3, and from B to C the unknown inductor L4 in series with the unknown resistor R4. An AC source feeds A and C, and a detector joins D and B.</source>
        <translation>Quatro braços formam um losango com os nós A, B, C e D: de A a D o resistor variável R1 em paralelo com o capacitor variável C1, de A a B o resistor R2, de D a C o resistor R3 e de B a C o indutor desconhecido L4 em série com o resistor desconhecido R4. Uma fonte de tensão alternada alimenta A e C; um detector de nulo liga D e B.</translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation>Resistores fixos:</translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation>Resistor variável:</translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation>Resistor desconhecido:</translation>
    </message>
    <message>
        <source>Formulas:</source>
        <translation>Fórmulas:</translation>
    </message>
    <message>
        <source>Variable capacitor:</source>
        <translation>Capacitor variável:</translation>
    </message>
    <message>
        <source>Unknown inductor:</source>
        <translation>Indutor desconhecido:</translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation>Alimentação:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistência R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistência R2</translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistência R3</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistência R4</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Frequência f</translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Capacitância C1</translation>
    </message>
    <message>
        <source>Inductance L4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Indutância L4</translation>
    </message>
    <message>
        <source>R4 = R2 · R3 / R1  and  L4 = C1 · R2 · R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it. Only the word between the two formulas is translated.</extracomment>
        <translation>R4 = R2 · R3 / R1  e  L4 = C1 · R2 · R3</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Fórmulas</translation>
    </message>
    <message>
        <source>R4 equals R2 times R3 divided by R1, and L4 equals C1 times R2 times R3</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>R4 é igual a R2 vezes R3 dividido por R1, e L4 é igual a C1 vezes R2 vezes R3</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TfSchering</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Circuitos eletrônicos: pontes de medição</translation>
    </message>
    <message>
        <source>Schering bridge.</source>
        <translation>Ponte de Schering</translation>
    </message>
    <message>
        <source>Schering’s bridge is an  AC bridge having four arms,  which are connected in the form of a rhombus or square shape.  One arm consists of a  single  resistor,  one arm  consists of  a series  combination of  resistor and  capacitor,  one arm consists of a  single capacitor  and the other arm consists of a  parallel combination of  resistor and  capacitor.  It is used to measure the value of capacitance. The Schering bridge is  balanced when the  condition  Z4 = Z2·Z3/Z1 is  fulfilled.  Balancing can be  done by  varying the  resistance value of  resistor R1 and the capacitance value of capacitor C1. This allows to calculate the capacitance of the unknown capacitor C4 (and the resistance R4).</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>A ponte de Schering é uma ponte de medição de corrente alternada com quatro braços dispostos em losango. Um braço é formado por um único resistor, o segundo por um resistor em série com um capacitor, o terceiro por um único capacitor e o quarto por um resistor em paralelo com um capacitor. Ela serve para medir capacitâncias. A ponte está equilibrada quando a condição Z4 = Z2·Z3/Z1 é satisfeita. O equilíbrio é obtido variando-se a resistência R1 e a capacitância C1. Assim se calculam a capacitância C4 do capacitor desconhecido e sua resistência R4.</translation>
    </message>
    <message>
        <source>Description of the Schering bridge</source>
        <translation>Descrição da ponte de Schering</translation>
    </message>
    <message>
        <source>What the Schering bridge is made of, what it measures and when it is balanced</source>
        <translation>Do que a ponte de Schering é composta, o que ela mede e quando está equilibrada</translation>
    </message>
    <message>
        <source>Circuit diagram of the Schering bridge</source>
        <translation>Esquema elétrico da ponte de Schering</translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the variable resistor R1 in parallel with the variable capacitor C1, from A to B the resistor R2, from D to C the capacitor C3, and from B to C the unknown capacitor C4 in series with the unknown resistor R4. An AC source feeds A and C, and a detector joins D and B.</source>
        <translation>Quatro braços formam um losango com os nós A, B, C e D: de A a D o resistor variável R1 em paralelo com o capacitor variável C1, de A a B o resistor R2, de D a C o capacitor C3 e de B a C o capacitor desconhecido C4 em série com o resistor desconhecido R4. Uma fonte de tensão alternada alimenta A e C; um detector de nulo liga D e B.</translation>
    </message>
    <message>
        <source>Fixed resistor:</source>
        <translation>Resistor fixo:</translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation>Resistor variável:</translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation>Resistor desconhecido:</translation>
    </message>
    <message>
        <source>Formulas:</source>
        <translation>Fórmulas:</translation>
    </message>
    <message>
        <source>Variable capacitor:</source>
        <translation>Capacitor variável:</translation>
    </message>
    <message>
        <source>Unknown capacitor:</source>
        <translation>Capacitor desconhecido:</translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation>Alimentação:</translation>
    </message>
    <message>
        <source>Fixed capacitor:</source>
        <translation>Capacitor fixo:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistência R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistência R2</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistência R4</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Frequência f</translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Capacitância C1</translation>
    </message>
    <message>
        <source>Capacitance C3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Capacitância C3</translation>
    </message>
    <message>
        <source>Capacitance C4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Capacitância C4</translation>
    </message>
    <message>
        <source>R4 = R2 · (C1 / C3)  and  C4 = C3 · (R1 / R2)</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it. Only the word between the two formulas is translated.</extracomment>
        <translation>R4 = R2 · (C1 / C3)  e  C4 = C3 · (R1 / R2)</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>R4 equals R2 times the quotient of C1 and C3, and C4 equals C3 times the quotient of R1 and R2</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>R4 é igual a R2 vezes o quociente de C1 por C3, e C4 é igual a C3 vezes o quociente de R1 por R2</translation>
    </message>
</context>
<context>
    <name>TfWien</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Circuitos eletrônicos: pontes de medição</translation>
    </message>
    <message>
        <source>Wien bridge.</source>
        <translation>Ponte de Wien</translation>
    </message>
    <message>
        <source>Wien’s bridge is an  AC bridge having four arms,  which are connected in the form of a rhombus or square shape.  Two arms consist of a single resistor, one arm consists of a parallel combination of resistor and capacitor and the other arm consists of a series combination of  resistor and  capacitor.  It is  mainly used for  finding the  frequency  value of an  AF range.  The  Wien  bridge is  balanced when the condition  Z4 = Z2·Z3/Z1  is  fulfilled.  Balancing   can be  done by  varying the  resistance  value  of  resistors  R1 and R3.  This  allows  to  calculate the capacitance of the unknown frequency f.</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>A ponte de Wien é uma ponte de medição de corrente alternada com quatro braços dispostos em losango. Dois braços são formados cada um por um único resistor, o terceiro por um resistor em paralelo com um capacitor e o quarto por um resistor em série com um capacitor. Ela serve principalmente para determinar frequências na faixa de áudio. A ponte está equilibrada quando a condição Z4 = Z2·Z3/Z1 é satisfeita. O equilíbrio é obtido variando-se as resistências R1 e R3. Assim se calcula a frequência desconhecida f.</translation>
    </message>
    <message>
        <source>Description of the Wien bridge</source>
        <translation>Descrição da ponte de Wien</translation>
    </message>
    <message>
        <source>What the Wien bridge is made of, what it measures and when it is balanced</source>
        <translation>Do que a ponte de Wien é composta, o que ela mede e quando está equilibrada</translation>
    </message>
    <message>
        <source>Circuit diagram of the Wien bridge</source>
        <translation>Esquema elétrico da ponte de Wien</translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the capacitor C1 in series with the variable resistor R1, from A to B the resistor R2, from D to C the variable resistor R3 in parallel with the capacitor C3, and from B to C the resistor R4. The AC source between A and C has the unknown frequency f at which the bridge balances, and a detector joins D and B.</source>
        <translation>Quatro braços formam um losango com os nós A, B, C e D: de A a D o capacitor C1 em série com o resistor variável R1, de A a B o resistor R2, de D a C o resistor variável R3 em paralelo com o capacitor C3 e de B a C o resistor R4. A fonte de tensão alternada entre A e C tem a frequência desconhecida f na qual a ponte se equilibra; um detector de nulo liga D e B.</translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation>Resistores fixos:</translation>
    </message>
    <message>
        <source>Fixed capacitors:</source>
        <translation>Capacitores fixos:</translation>
    </message>
    <message>
        <source>Variable resistors:</source>
        <translation>Resistores variáveis:</translation>
    </message>
    <message>
        <source>Formula:</source>
        <translation>Fórmula:</translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation>Alimentação:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistência R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistência R2</translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistência R3</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Resistência R4</translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Capacitância C1</translation>
    </message>
    <message>
        <source>Capacitance C3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Capacitância C3</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Frequência f</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>f equals 1 divided by the product of 2 pi and the square root of the product of R1, R3, C1 and C3</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>f é igual a 1 dividido pelo produto de 2 pi e da raiz quadrada do produto de R1, R3, C1 e C3</translation>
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
        <translation>Sair</translation>
    </message>
    <message>
        <source>Press %1 to ignore and risk data corruption.<byte value="xd"/>
Press %2 to kill the program.</source>
        <translation>Clique em “%1” para ignorar o erro, com o risco de corromper os dados.<byte value="xd"/>
Clique em “%2” para encerrar o programa.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>“%1” não é um número válido</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operação de ponto flutuante inválida</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Divisão por zero em ponto flutuante</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Estouro de ponto flutuante</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>kilohms</source>
        <translation>quilo-ohms</translation>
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
        <translation>milihenrys</translation>
    </message>
    <message>
        <source>hertz</source>
        <translation>hertz</translation>
    </message>
    <message>
        <source>kilohm</source>
        <comment>after the number 1</comment>
        <translation>quilo-ohm</translation>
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
        <translation>milihenry</translation>
    </message>
    <message>
        <source>hertz</source>
        <comment>after the number 1</comment>
        <translation>hertz</translation>
    </message>
</context>
</TS>
