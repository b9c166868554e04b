<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AccessibleCalculate</name>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>минус</translation>
    </message>
    <message>
        <source>%1 times ten to the %2</source>
        <extracomment>A number in exponent form as it is spoken: %1 is the number before the exponent (1.00), %2 the exponent with its sign in words (minus 6).</extracomment>
        <translation>%1 умножить на десять в степени %2</translation>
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
        <translation>результат</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Показать справку по параметрам командной строки.</translation>
    </message>
    <message>
        <source>Calculator for five measurement bridges: Wheatstone, Maxwell, Hay, Schering and Wien.</source>
        <translation>Калькулятор для пяти измерительных мостов: Уитстона, Максвелла, Хея, Шеринга и Вина.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options (-platform, -style, -reverse, ...) are taken as well; any other option is refused.</source>
        <translation>Также принимаются собственные параметры Qt (-platform, -style, -reverse…); любой другой параметр отклоняется.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; &apos;%1 --help&apos; lists the options</source>
        <translation>%1: неизвестный параметр «%2»; список параметров выводит «%1 --help»</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>cannot open an X11 display (%1): set DISPLAY to a running X server, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>не удаётся открыть дисплей X11 (%1): укажите в DISPLAY работающий X-сервер или задайте QT_QPA_PLATFORM=offscreen для работы без дисплея</translation>
    </message>
    <message>
        <source>cannot open the X11 display (%1, DISPLAY=%2): set DISPLAY to a running X server, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>не удаётся открыть дисплей X11 (%1, DISPLAY=%2): укажите в DISPLAY работающий X-сервер или задайте QT_QPA_PLATFORM=offscreen для работы без дисплея</translation>
    </message>
    <message>
        <source>cannot open a Wayland display (%1): set WAYLAND_DISPLAY to the socket of a running Wayland compositor, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>не удаётся открыть дисплей Wayland (%1): укажите в WAYLAND_DISPLAY сокет работающего композитора Wayland или задайте QT_QPA_PLATFORM=offscreen для работы без дисплея</translation>
    </message>
    <message>
        <source>cannot open the Wayland display (%1, WAYLAND_DISPLAY=%2): set WAYLAND_DISPLAY to the socket of a running Wayland compositor, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>не удаётся открыть дисплей Wayland (%1, WAYLAND_DISPLAY=%2): укажите в WAYLAND_DISPLAY сокет работающего композитора Wayland или задайте QT_QPA_PLATFORM=offscreen для работы без дисплея</translation>
    </message>
    <message>
        <source>no window system plugin &quot;%1&quot;: install the package %2, or set QT_QPA_PLATFORM to one of those installed: %3</source>
        <translation>нет модуля оконной системы «%1»: установите пакет %2 или задайте в QT_QPA_PLATFORM один из установленных: %3</translation>
    </message>
    <message>
        <source>no window system plugin for the %1 session%2: install the package %3</source>
        <translation>нет модуля оконной системы для сеанса %1%2: установите пакет %3</translation>
    </message>
    <message>
        <source>no window system plugin &quot;%1&quot;: set QT_QPA_PLATFORM to one of those installed: %2</source>
        <translation>нет модуля оконной системы «%1»: задайте в QT_QPA_PLATFORM один из установленных: %2</translation>
    </message>
    <message>
        <source>cannot open a display: set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland), or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>не удаётся открыть дисплей: задайте DISPLAY (X11) или WAYLAND_DISPLAY (Wayland) либо QT_QPA_PLATFORM=offscreen для работы без дисплея</translation>
    </message>
    <message>
        <source>cannot open the display (%1): set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running display server, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>не удаётся открыть дисплей (%1): укажите в DISPLAY (X11) или WAYLAND_DISPLAY (Wayland) работающий сервер дисплея либо задайте QT_QPA_PLATFORM=offscreen для работы без дисплея</translation>
    </message>
    <message>
        <source>no window system plugin &quot;windows&quot;: install Quorvane again, its folder lacks platforms\qwindows.dll</source>
        <translation>нет модуля оконной системы «windows»: установите Quorvane заново, в его папке нет platforms\qwindows.dll</translation>
    </message>
    <message>
        <source>cannot open the Windows desktop%1: start the program in a user&apos;s desktop session, or set QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>не удаётся открыть рабочий стол Windows%1: запустите программу в сеансе рабочего стола пользователя либо задайте QT_QPA_PLATFORM=offscreen для работы без рабочего стола</translation>
    </message>
</context>
<context>
    <name>ReadParameters</name>
    <message>
        <source>Missing parameter value!</source>
        <translation>Не задано входное значение.</translation>
    </message>
    <message>
        <source>Parameter value must be positive!</source>
        <translation>Входное значение должно быть положительным.</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Ошибка ввода</translation>
    </message>
</context>
<context>
    <name>TfBridges</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Электроника: измерительные мосты</translation>
    </message>
    <message>
        <source>Circuit diagram of the Wheatstone bridge</source>
        <translation>Схема моста Уитстона</translation>
    </message>
    <message>
        <source>Four resistors in a diamond of the nodes A, B, C and D: R1 from A to D, R2 from A to B, the variable resistor R3 from D to C and the unknown resistor R4 from B to C. A battery feeds A and C, and a galvanometer joins D and B.</source>
        <translation>Четыре резистора образуют ромб с узлами A, B, C и D: R1 от A до D, R2 от A до B, переменный резистор R3 от D до C и неизвестный резистор R4 от B до C. Батарея подключена к узлам A и C, гальванометр включён между узлами D и B.</translation>
    </message>
    <message>
        <source>Wheatstone bridge.</source>
        <translation>Мост Уитстона</translation>
    </message>
    <message>
        <source>Wheatstone’s  bridge is a  simple  DC bridge,  which is mainly having  four arms. These  four  arms form a  rhombus or  square  shape and  each  arm  consists of one  resistor.  It is used to  measure  the  value of medium resistance.  The Wheatstone bridge is balanced when no  current flows through the diagonal arm DB. Balancing can be done by varying the resistance value of resistor R3. This allows to calculate the value of the resistance of the unknown resistor R4.</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Мост Уитстона — простой измерительный мост постоянного тока с четырьмя плечами, образующими ромб; каждое плечо состоит из одного резистора. Он служит для измерения средних сопротивлений. Мост уравновешен, когда ток в диагонали DB равен нулю. Мост уравновешивают, изменяя сопротивление резистора R3. После этого можно вычислить сопротивление неизвестного резистора R4.</translation>
    </message>
    <message>
        <source>Description of the Wheatstone bridge</source>
        <translation>Описание моста Уитстона</translation>
    </message>
    <message>
        <source>What the Wheatstone bridge is made of, what it measures and when it is balanced</source>
        <translation>Из чего состоит мост Уитстона, что он измеряет и когда он уравновешен</translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation>Постоянные резисторы:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Резистор R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Резистор R2</translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation>Переменный резистор:</translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Резистор R3</translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation>Неизвестный резистор:</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Резистор R4</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Вычислить</translation>
    </message>
    <message>
        <source>Formula:</source>
        <translation>Формула:</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Главное меню</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Мост</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Resistance unit</source>
        <translation>Единица сопротивления</translation>
    </message>
    <message>
        <source>Capacitance unit</source>
        <translation>Единица ёмкости</translation>
    </message>
    <message>
        <source>Inductance unit</source>
        <translation>Единица индуктивности</translation>
    </message>
    <message>
        <source>Data display</source>
        <translation>Вывод значений</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About &quot;Quorvane&quot;</source>
        <translation>О программе Quorvane</translation>
    </message>
    <message>
        <source>Electronic circuits.<byte value="xd"/>
Measurement bridges: Wheatstone bridge, Maxwell bridge, Hay bridge, Schering bridge, Wien bridge.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, October 2022</source>
        <translation>Электроника.<byte value="xd"/>
Измерительные мосты: мост Уитстона, мост Максвелла, мост Хея, мост Шеринга, мост Вина.<byte value="xd"/>
<byte value="xd"/>
Версия 1.0, октябрь 2022 г.</translation>
    </message>
    <message>
        <source>R4 equals R3 times the quotient of R2 and R1</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>R4 равно R3, умноженному на частное от деления R2 на R1</translation>
    </message>
    <message>
        <source>&amp;Bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Мост</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Resistance unit</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Единица &amp;сопротивления</translation>
    </message>
    <message>
        <source>&amp;Capacitance unit</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Единица &amp;ёмкости</translation>
    </message>
    <message>
        <source>&amp;Inductance unit</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Единица &amp;индуктивности</translation>
    </message>
    <message>
        <source>&amp;Data display</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Вывод значений</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Wheatstone bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Мост &amp;Уитстона</translation>
    </message>
    <message>
        <source>&amp;Maxwell bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Мост &amp;Максвелла</translation>
    </message>
    <message>
        <source>&amp;Hay bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Мост &amp;Хея</translation>
    </message>
    <message>
        <source>&amp;Schering bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Мост &amp;Шеринга</translation>
    </message>
    <message>
        <source>W&amp;ien bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Мост &amp;Вина</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Integer</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;Без десятичных знаков</translation>
    </message>
    <message>
        <source>&amp;1 decimal</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;1 десятичный знак</translation>
    </message>
    <message>
        <source>&amp;2 decimals</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;2 десятичных знака</translation>
    </message>
    <message>
        <source>&amp;3 decimals</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;3 десятичных знака</translation>
    </message>
    <message>
        <source>&amp;Keep input values</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>Сохранять введённые &amp;значения</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>&amp;О программе Quorvane</translation>
    </message>
</context>
<context>
    <name>TfHay</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Электроника: измерительные мосты</translation>
    </message>
    <message>
        <source>Hay bridge.</source>
        <translation>Мост Хея</translation>
    </message>
    <message>
        <source>Hay’s  bridge is an  AC  bridge having  four  arms,  which are  connected in the  form of a  rhombus or  square shape. Two  arms of this  bridge consist of a  single resistor,  one  arm consists of a  series combination of  resistor and  inductor and the other arm consists of a series combination of  resistor and  capacitor.  It is used to  measure the value of high inductance. The Hay  bridge is balanced when the  condition  Z4 = Z2·Z3/Z1 is  fulfilled.  Balancing can be  done by  varying the  resistance value of  resistor R1 and the  capacitance value of capacitor C1. This allows to calculate the inductance of the unknown inductor L4 (and the resistance R4).</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Мост Хея — измерительный мост переменного тока с четырьмя плечами, образующими ромб. Два плеча состоят из одного резистора каждое, третье — из последовательно соединённых резистора и катушки индуктивности, четвёртое — из последовательно соединённых резистора и конденсатора. Он служит для измерения больших индуктивностей. Мост уравновешен, когда выполняется условие Z4 = Z2·Z3/Z1. Мост уравновешивают, изменяя сопротивление R1 и ёмкость C1. После этого можно вычислить индуктивность L4 неизвестной катушки и её сопротивление R4.</translation>
    </message>
    <message>
        <source>Description of the Hay bridge</source>
        <translation>Описание моста Хея</translation>
    </message>
    <message>
        <source>What the Hay bridge is made of, what it measures and when it is balanced</source>
        <translation>Из чего состоит мост Хея, что он измеряет и когда он уравновешен</translation>
    </message>
    <message>
        <source>Circuit diagram of the Hay bridge</source>
        <translation>Схема моста Хея</translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the variable capacitor C1 in series with the variable resistor R1, from A to B the resistor R2, from D to C the resistor R3, and from B to C the unknown inductor L4 in series with the unknown resistor R4. An AC source feeds A and C, and a detector joins D and B.</source>
        <translation>Четыре плеча образуют ромб с узлами A, B, C и D: от A до D переменный конденсатор C1 последовательно с переменным резистором R1, от A до B резистор R2, от D до C резистор R3, от B до C неизвестная катушка L4 последовательно с неизвестным резистором R4. Источник переменного напряжения подключён к узлам A и C, нуль-индикатор включён между узлами D и B.</translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation>Постоянные резисторы:</translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation>Переменный резистор:</translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation>Неизвестный резистор:</translation>
    </message>
    <message>
        <source>Formulas:</source>
        <translation>Формулы:</translation>
    </message>
    <message>
        <source>Variable capacitor:</source>
        <translation>Переменный конденсатор:</translation>
    </message>
    <message>
        <source>Unknown inductor:</source>
        <translation>Неизвестная катушка:</translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation>Источник питания:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Резистор R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Резистор R2</translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Резистор R3</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Резистор R4</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Частота f</translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Ёмкость C1</translation>
    </message>
    <message>
        <source>Inductance L4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Катушка L4</translation>
    </message>
    <message>
        <source>Formula for R4</source>
        <translation>Формула для R4</translation>
    </message>
    <message>
        <source>Formula for L4</source>
        <translation>Формула для L4</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Вычислить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>R4 equals omega squared times C1 squared times R1 times R2 times R3, divided by the sum of 1 and the product of omega squared, R1 squared and C1 squared</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>R4 равно произведению омега в квадрате, C1 в квадрате, R1, R2 и R3, делённому на сумму единицы и произведения омега в квадрате, R1 в квадрате и C1 в квадрате</translation>
    </message>
    <message>
        <source>L4 equals R2 times R3 times C1, divided by the sum of 1 and the product of omega squared, R1 squared and C1 squared</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>L4 равно произведению R2, R3 и C1, делённому на сумму единицы и произведения омега в квадрате, R1 в квадрате и C1 в квадрате</translation>
    </message>
</context>
<context>
    <name>TfMaxwell</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Электроника: измерительные мосты</translation>
    </message>
    <message>
        <source>Maxwell bridge.</source>
        <translation>Мост Максвелла</translation>
    </message>
    <message>
        <source>Maxwell’s bridge is an  AC bridge having  four arms,  which are connected in the form of a  rhombus or  square shape.  Two arms of this bridge  consist of a  single resistor, one  arm consists of a series  combination of  resistor and  inductor and the  other arm consists of a parallel  combination of resistor and capacitor.  It is used to  measure the value of  medium inductance.  The Maxwell bridge is  balanced when the  condition  Z4 = Z2·Z3/Z1 is fulfilled.  Balancing can be  done by  varying the  resistance value of  resistor R1 and the capacitance value of capacitor C1. This allows to calculate the inductance of the unknown inductor L4 (and the resistance R4).</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Мост Максвелла — измерительный мост переменного тока с четырьмя плечами, образующими ромб. Два плеча состоят из одного резистора каждое, третье — из последовательно соединённых резистора и катушки индуктивности, четвёртое — из параллельно соединённых резистора и конденсатора. Он служит для измерения средних индуктивностей. Мост уравновешен, когда выполняется условие Z4 = Z2·Z3/Z1. Мост уравновешивают, изменяя сопротивление R1 и ёмкость C1. После этого можно вычислить индуктивность L4 неизвестной катушки и её сопротивление R4.</translation>
    </message>
    <message>
        <source>Description of the Maxwell bridge</source>
        <translation>Описание моста Максвелла</translation>
    </message>
    <message>
        <source>What the Maxwell bridge is made of, what it measures and when it is balanced</source>
        <translation>Из чего состоит мост Максвелла, что он измеряет и когда он уравновешен</translation>
    </message>
    <message>
        <source>Circuit diagram of the Maxwell bridge</source>
        <translation>Схема моста Максвелла</translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the variable resistor R1 in parallel with the variable capacitor C1, from A to B the resistor R2, from D to C the resistor R3, and from B to C the unknown inductor L4 in series with the unknown resistor R4. An AC source feeds A and C, and a detector joins D and B.</source>
        <translation>Четыре плеча образуют ромб с узлами A, B, C и D: от A до D переменный резистор R1 параллельно переменному конденсатору C1, от A до B резистор R2, от D до C резистор R3, от B до C неизвестная катушка L4 последовательно с неизвестным резистором R4. Источник переменного напряжения подключён к узлам A и C, нуль-индикатор включён между узлами D и B.</translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation>Постоянные резисторы:</translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation>Переменный резистор:</translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation>Неизвестный резистор:</translation>
    </message>
    <message>
        <source>Formulas:</source>
        <translation>Формулы:</translation>
    </message>
    <message>
        <source>Variable capacitor:</source>
        <translation>Переменный конденсатор:</translation>
    </message>
    <message>
        <source>Unknown inductor:</source>
        <translation>Неизвестная катушка:</translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation>Источник питания:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Резистор R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Резистор R2</translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Резистор R3</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Резистор R4</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Частота f</translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Ёмкость C1</translation>
    </message>
    <message>
        <source>Inductance L4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Катушка L4</translation>
    </message>
    <message>
        <source>R4 = R2 · R3 / R1  and  L4 = C1 · R2 · R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it. Only the word between the two formulas is translated.</extracomment>
        <translation>R4 = R2 · R3 / R1  и  L4 = C1 · R2 · R3</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Формулы</translation>
    </message>
    <message>
        <source>R4 equals R2 times R3 divided by R1, and L4 equals C1 times R2 times R3</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>R4 равно произведению R2 и R3, делённому на R1, а L4 равно произведению C1, R2 и R3</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Вычислить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TfSchering</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Электроника: измерительные мосты</translation>
    </message>
    <message>
        <source>Schering bridge.</source>
        <translation>Мост Шеринга</translation>
    </message>
    <message>
        <source>Schering’s bridge is an  AC bridge having four arms,  which are connected in the form of a rhombus or square shape.  One arm consists of a  single  resistor,  one arm  consists of  a series  combination of  resistor and  capacitor,  one arm consists of a  single capacitor  and the other arm consists of a  parallel combination of  resistor and  capacitor.  It is used to measure the value of capacitance. The Schering bridge is  balanced when the  condition  Z4 = Z2·Z3/Z1 is  fulfilled.  Balancing can be  done by  varying the  resistance value of  resistor R1 and the capacitance value of capacitor C1. This allows to calculate the capacitance of the unknown capacitor C4 (and the resistance R4).</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Мост Шеринга — измерительный мост переменного тока с четырьмя плечами, образующими ромб. Одно плечо состоит из резистора, второе — из последовательно соединённых резистора и конденсатора, третье — из конденсатора, четвёртое — из параллельно соединённых резистора и конденсатора. Он служит для измерения ёмкостей. Мост уравновешен, когда выполняется условие Z4 = Z2·Z3/Z1. Мост уравновешивают, изменяя сопротивление R1 и ёмкость C1. После этого можно вычислить ёмкость C4 неизвестного конденсатора и его сопротивление R4.</translation>
    </message>
    <message>
        <source>Description of the Schering bridge</source>
        <translation>Описание моста Шеринга</translation>
    </message>
    <message>
        <source>What the Schering bridge is made of, what it measures and when it is balanced</source>
        <translation>Из чего состоит мост Шеринга, что он измеряет и когда он уравновешен</translation>
    </message>
    <message>
        <source>Circuit diagram of the Schering bridge</source>
        <translation>Схема моста Шеринга</translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the variable resistor R1 in parallel with the variable capacitor C1, from A to B the resistor R2, from D to C the capacitor C3, and from B to C the unknown capacitor C4 in series with the unknown resistor R4. An AC source feeds A and C, and a detector joins D and B.</source>
        <translation>Четыре плеча образуют ромб с узлами A, B, C и D: от A до D переменный резистор R1 параллельно переменному конденсатору C1, от A до B резистор R2, от D до C конденсатор C3, от B до C неизвестный конденсатор C4 последовательно с неизвестным резистором R4. Источник переменного напряжения подключён к узлам A и C, нуль-индикатор включён между узлами D и B.</translation>
    </message>
    <message>
        <source>Fixed resistor:</source>
        <translation>Постоянный резистор:</translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation>Переменный резистор:</translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation>Неизвестный резистор:</translation>
    </message>
    <message>
        <source>Formulas:</source>
        <translation>Формулы:</translation>
    </message>
    <message>
        <source>Variable capacitor:</source>
        <translation>Переменный конденсатор:</translation>
    </message>
    <message>
        <source>Unknown capacitor:</source>
        <translation>Неизвестный конденсатор:</translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation>Источник питания:</translation>
    </message>
    <message>
        <source>Fixed capacitor:</source>
        <translation>Постоянный конденсатор:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Резистор R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Резистор R2</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Резистор R4</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Частота f</translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Ёмкость C1</translation>
    </message>
    <message>
        <source>Capacitance C3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Ёмкость C3</translation>
    </message>
    <message>
        <source>Capacitance C4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Ёмкость C4</translation>
    </message>
    <message>
        <source>R4 = R2 · (C1 / C3)  and  C4 = C3 · (R1 / R2)</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it. Only the word between the two formulas is translated.</extracomment>
        <translation>R4 = R2 · (C1 / C3)  и  C4 = C3 · (R1 / R2)</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Формулы</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Вычислить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>R4 equals R2 times the quotient of C1 and C3, and C4 equals C3 times the quotient of R1 and R2</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>R4 равно R2, умноженному на частное от деления C1 на C3, а C4 равно C3, умноженному на частное от деления R1 на R2</translation>
    </message>
</context>
<context>
    <name>TfWien</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>Электроника: измерительные мосты</translation>
    </message>
    <message>
        <source>Wien bridge.</source>
        <translation>Мост Вина</translation>
    </message>
    <message>
        <source>Wien’s bridge is an  AC bridge having four arms,  which are connected in the form of a rhombus or square shape.  Two arms consist of a single resistor, one arm consists of a parallel combination of resistor and capacitor and the other arm consists of a series combination of  resistor and  capacitor.  It is  mainly used for  finding the  frequency  value of an  AF range.  The  Wien  bridge is  balanced when the condition  Z4 = Z2·Z3/Z1  is  fulfilled.  Balancing   can be  done by  varying the  resistance  value  of  resistors  R1 and R3.  This  allows  to  calculate the capacitance of the unknown frequency f.</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Мост Вина — измерительный мост переменного тока с четырьмя плечами, образующими ромб. Два плеча состоят из одного резистора каждое, третье — из параллельно соединённых резистора и конденсатора, четвёртое — из последовательно соединённых резистора и конденсатора. Он служит главным образом для измерения частот звукового диапазона. Мост уравновешен, когда выполняется условие Z4 = Z2·Z3/Z1. Мост уравновешивают, изменяя сопротивления R1 и R3. После этого можно вычислить неизвестную частоту f.</translation>
    </message>
    <message>
        <source>Description of the Wien bridge</source>
        <translation>Описание моста Вина</translation>
    </message>
    <message>
        <source>What the Wien bridge is made of, what it measures and when it is balanced</source>
        <translation>Из чего состоит мост Вина, что он измеряет и когда он уравновешен</translation>
    </message>
    <message>
        <source>Circuit diagram of the Wien bridge</source>
        <translation>Схема моста Вина</translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the capacitor C1 in series with the variable resistor R1, from A to B the resistor R2, from D to C the variable resistor R3 in parallel with the capacitor C3, and from B to C the resistor R4. The AC source between A and C has the unknown frequency f at which the bridge balances, and a detector joins D and B.</source>
        <translation>Четыре плеча образуют ромб с узлами A, B, C и D: от A до D конденсатор C1 последовательно с переменным резистором R1, от A до B резистор R2, от D до C переменный резистор R3 параллельно конденсатору C3, от B до C резистор R4. Источник переменного напряжения между A и C имеет неизвестную частоту f, при которой мост уравновешен; нуль-индикатор включён между узлами D и B.</translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation>Постоянные резисторы:</translation>
    </message>
    <message>
        <source>Fixed capacitors:</source>
        <translation>Постоянные конденсаторы:</translation>
    </message>
    <message>
        <source>Variable resistors:</source>
        <translation>Переменные резисторы:</translation>
    </message>
    <message>
        <source>Formula:</source>
        <translation>Формула:</translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation>Источник питания:</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Резистор R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Резистор R2</translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Резистор R3</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Резистор R4</translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Ёмкость C1</translation>
    </message>
    <message>
        <source>Capacitance C3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>Ёмкость C3</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Частота f</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Вычислить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>f equals 1 divided by the product of 2 pi and the square root of the product of R1, R3, C1 and C3</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>f равно единице, делённой на произведение 2 пи и квадратного корня из произведения R1, R3, C1 и C3</translation>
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
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Press %1 to ignore and risk data corruption.<byte value="xd"/>
Press %2 to kill the program.</source>
        <translation>Нажмите «%1», чтобы пропустить ошибку с риском искажения данных.<byte value="xd"/>
Нажмите «%2», чтобы завершить программу.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>«%1» не является допустимым числом</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Недопустимая операция с плавающей запятой</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Деление на ноль в операции с плавающей запятой</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Переполнение в операции с плавающей запятой</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>kilohms</source>
        <translation>килоом</translation>
    </message>
    <message>
        <source>ohms</source>
        <translation>ом</translation>
    </message>
    <message>
        <source>microfarads</source>
        <translation>микрофарад</translation>
    </message>
    <message>
        <source>nanofarads</source>
        <translation>нанофарад</translation>
    </message>
    <message>
        <source>henries</source>
        <translation>генри</translation>
    </message>
    <message>
        <source>millihenries</source>
        <translation>миллигенри</translation>
    </message>
    <message>
        <source>hertz</source>
        <translation>герц</translation>
    </message>
    <message>
        <source>kilohm</source>
        <comment>after the number 1</comment>
        <translation>килоом</translation>
    </message>
    <message>
        <source>ohm</source>
        <comment>after the number 1</comment>
        <translation>ом</translation>
    </message>
    <message>
        <source>microfarad</source>
        <comment>after the number 1</comment>
        <translation>микрофарад</translation>
    </message>
    <message>
        <source>nanofarad</source>
        <comment>after the number 1</comment>
        <translation>нанофарад</translation>
    </message>
    <message>
        <source>henry</source>
        <comment>after the number 1</comment>
        <translation>генри</translation>
    </message>
    <message>
        <source>millihenry</source>
        <comment>after the number 1</comment>
        <translation>миллигенри</translation>
    </message>
    <message>
        <source>hertz</source>
        <comment>after the number 1</comment>
        <translation>герц</translation>
    </message>
</context>
</TS>
