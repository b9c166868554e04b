<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AccessibleCalculate</name>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>负</translation>
    </message>
    <message>
        <source>%1 times ten to the %2</source>
        <extracomment>A number in exponent form as it is spoken: %1 is the number before the exponent (1.00), %2 the exponent with its sign in words (minus 6).</extracomment>
        <translation>%1 乘以 10 的 %2 次方</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>A result as it is spoken: %1 is the quantity (Resistance R4), %2 the number (4.5), %3 the unit in words (kilohms).</extracomment>
        <translation>%1：%2 %3</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two results spoken one after the other: %1 is the first, %2 the second.</extracomment>
        <translation>%1；%2</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>result</source>
        <translation>结果</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>显示命令行选项的帮助。</translation>
    </message>
    <message>
        <source>Calculator for five measurement bridges: Wheatstone, Maxwell, Hay, Schering and Wien.</source>
        <translation>五种测量电桥的计算器：惠斯通电桥、麦克斯韦电桥、海氏电桥、西林电桥和文氏电桥。</translation>
    </message>
    <message>
        <source>Qt&apos;s own options (-platform, -style, -reverse, ...) are taken as well; any other option is refused.</source>
        <translation>也接受 Qt 自身的选项（-platform、-style、-reverse 等）；其他选项一律拒绝。</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; &apos;%1 --help&apos; lists the options</source>
        <translation>%1: 未知选项“%2”；运行“%1 --help”可列出所有选项</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>cannot open an X11 display (%1): set DISPLAY to a running X server, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>无法打开 X11 显示（%1）：请将 DISPLAY 设为正在运行的 X 服务器，或设置 QT_QPA_PLATFORM=offscreen 以无显示方式运行</translation>
    </message>
    <message>
        <source>cannot open the X11 display (%1, DISPLAY=%2): set DISPLAY to a running X server, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>无法打开 X11 显示（%1，DISPLAY=%2）：请将 DISPLAY 设为正在运行的 X 服务器，或设置 QT_QPA_PLATFORM=offscreen 以无显示方式运行</translation>
    </message>
    <message>
        <source>cannot open a Wayland display (%1): set WAYLAND_DISPLAY to the socket of a running Wayland compositor, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>无法打开 Wayland 显示（%1）：请将 WAYLAND_DISPLAY 设为正在运行的 Wayland 合成器的套接字，或设置 QT_QPA_PLATFORM=offscreen 以无显示方式运行</translation>
    </message>
    <message>
        <source>cannot open the Wayland display (%1, WAYLAND_DISPLAY=%2): set WAYLAND_DISPLAY to the socket of a running Wayland compositor, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>无法打开 Wayland 显示（%1，WAYLAND_DISPLAY=%2）：请将 WAYLAND_DISPLAY 设为正在运行的 Wayland 合成器的套接字，或设置 QT_QPA_PLATFORM=offscreen 以无显示方式运行</translation>
    </message>
    <message>
        <source>no window system plugin &quot;%1&quot;: install the package %2, or set QT_QPA_PLATFORM to one of those installed: %3</source>
        <translation>没有窗口系统插件“%1”：请安装软件包 %2，或将 QT_QPA_PLATFORM 设为已安装的插件之一：%3</translation>
    </message>
    <message>
        <source>no window system plugin for the %1 session%2: install the package %3</source>
        <translation>没有用于 %1 会话%2的窗口系统插件：请安装软件包 %3</translation>
    </message>
    <message>
        <source>no window system plugin &quot;%1&quot;: set QT_QPA_PLATFORM to one of those installed: %2</source>
        <translation>没有窗口系统插件“%1”：请将 QT_QPA_PLATFORM 设为已安装的插件之一：%2</translation>
    </message>
    <message>
        <source>cannot open a display: set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland), or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>无法打开显示：请设置 DISPLAY（X11）或 WAYLAND_DISPLAY（Wayland），或设置 QT_QPA_PLATFORM=offscreen 以无显示方式运行</translation>
    </message>
    <message>
        <source>cannot open the display (%1): set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running display server, or QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>无法打开显示（%1）：请将 DISPLAY（X11）或 WAYLAND_DISPLAY（Wayland）设为正在运行的显示服务器，或设置 QT_QPA_PLATFORM=offscreen 以无显示方式运行</translation>
    </message>
    <message>
        <source>no window system plugin &quot;windows&quot;: install Quorvane again, its folder lacks platforms\qwindows.dll</source>
        <translation>没有窗口系统插件“windows”：请重新安装 Quorvane，其文件夹中缺少 platforms\qwindows.dll</translation>
    </message>
    <message>
        <source>cannot open the Windows desktop%1: start the program in a user&apos;s desktop session, or set QT_QPA_PLATFORM=offscreen to run without one</source>
        <translation>无法打开 Windows 桌面%1：请在用户的桌面会话中启动程序，或设置 QT_QPA_PLATFORM=offscreen 以无桌面方式运行</translation>
    </message>
</context>
<context>
    <name>ReadParameters</name>
    <message>
        <source>Missing parameter value!</source>
        <translation>缺少输入值。</translation>
    </message>
    <message>
        <source>Parameter value must be positive!</source>
        <translation>输入值必须为正数。</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>输入错误</translation>
    </message>
</context>
<context>
    <name>TfBridges</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>电子电路：测量电桥</translation>
    </message>
    <message>
        <source>Circuit diagram of the Wheatstone bridge</source>
        <translation>惠斯通电桥电路图</translation>
    </message>
    <message>
        <source>Four resistors in a diamond of the nodes A, B, C and D: R1 from A to D, R2 from A to B, the variable resistor R3 from D to C and the unknown resistor R4 from B to C. A battery feeds A and C, and a galvanometer joins D and B.</source>
        <translation>四个电阻器构成以 A、B、C、D 为节点的菱形：R1 位于 A 与 D 之间，R2 位于 A 与 B 之间，可变电阻器 R3 位于 D 与 C 之间，未知电阻器 R4 位于 B 与 C 之间。电池为 A 和 C 供电，检流计连接 D 和 B。</translation>
    </message>
    <message>
        <source>Wheatstone bridge.</source>
        <translation>惠斯通电桥</translation>
    </message>
    <message>
        <source>Wheatstone’s  bridge is a  simple  DC bridge,  which is mainly having  four arms. These  four  arms form a  rhombus or  square  shape and  each  arm  consists of one  resistor.  It is used to  measure  the  value of medium resistance.  The Wheatstone bridge is balanced when no  current flows through the diagonal arm DB. Balancing can be done by varying the resistance value of resistor R3. This allows to calculate the value of the resistance of the unknown resistor R4.</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>惠斯通电桥是一种简单的直流测量电桥，有四个桥臂，构成菱形，每个桥臂由一个电阻器组成。它用于测量中值电阻。对角线 DB 中没有电流流过时，电桥平衡。调节电阻器 R3 的阻值使电桥平衡，即可算出未知电阻器 R4 的阻值。</translation>
    </message>
    <message>
        <source>Description of the Wheatstone bridge</source>
        <translation>惠斯通电桥说明</translation>
    </message>
    <message>
        <source>What the Wheatstone bridge is made of, what it measures and when it is balanced</source>
        <translation>惠斯通电桥的组成、测量对象和平衡条件</translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation>固定电阻器：</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>电阻 R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>电阻 R2</translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation>可变电阻器：</translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>电阻 R3</translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation>未知电阻器：</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>电阻 R4</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Formula:</source>
        <translation>公式：</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>公式</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>主菜单</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>电桥</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Resistance unit</source>
        <translation>电阻单位</translation>
    </message>
    <message>
        <source>Capacitance unit</source>
        <translation>电容单位</translation>
    </message>
    <message>
        <source>Inductance unit</source>
        <translation>电感单位</translation>
    </message>
    <message>
        <source>Data display</source>
        <translation>数值显示</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About &quot;Quorvane&quot;</source>
        <translation>关于 Quorvane</translation>
    </message>
    <message>
        <source>Electronic circuits.<byte value="xd"/>
Measurement bridges: Wheatstone bridge, Maxwell bridge, Hay bridge, Schering bridge, Wien bridge.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, October 2022</source>
        <translation>电子电路。<byte value="xd"/>
测量电桥：惠斯通电桥、麦克斯韦电桥、海氏电桥、西林电桥、文氏电桥。<byte value="xd"/>
<byte value="xd"/>
版本 1.0，2022年10月</translation>
    </message>
    <message>
        <source>R4 equals R3 times the quotient of R2 and R1</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>R4 等于 R3 乘以 R2 与 R1 之商</translation>
    </message>
    <message>
        <source>&amp;Bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>电桥(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Resistance unit</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>电阻单位(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Capacitance unit</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>电容单位(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Inductance unit</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>电感单位(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Data display</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>数值显示(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Wheatstone bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>惠斯通电桥(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Maxwell bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>麦克斯韦电桥(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Hay bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>海氏电桥(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Schering bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>西林电桥(&amp;S)</translation>
    </message>
    <message>
        <source>W&amp;ien bridge</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>文氏电桥(&amp;I)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Integer</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>不保留小数(&amp;0)</translation>
    </message>
    <message>
        <source>&amp;1 decimal</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>1 位小数(&amp;1)</translation>
    </message>
    <message>
        <source>&amp;2 decimals</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>2 位小数(&amp;2)</translation>
    </message>
    <message>
        <source>&amp;3 decimals</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>3 位小数(&amp;3)</translation>
    </message>
    <message>
        <source>&amp;Keep input values</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>保留输入值(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Each menu of the menu bar, and each item of a menu, has its own letter, marked by the &amp; before it: Alt and that letter open a menu of the bar, the letter alone chooses an item of an open menu. Choose a letter of the translated text that no other menu of the bar, or item of the same menu, has.</extracomment>
        <translation>关于 Quorvane(&amp;A)</translation>
    </message>
</context>
<context>
    <name>TfHay</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>电子电路：测量电桥</translation>
    </message>
    <message>
        <source>Hay bridge.</source>
        <translation>海氏电桥</translation>
    </message>
    <message>
        <source>Hay’s  bridge is an  AC  bridge having  four  arms,  which are  connected in the  form of a  rhombus or  square shape. Two  arms of this  bridge consist of a  single resistor,  one  arm consists of a  series combination of  resistor and  inductor and the other arm consists of a series combination of  resistor and  capacitor.  It is used to  measure the value of high inductance. The Hay  bridge is balanced when the  condition  Z4 = Z2·Z3/Z1 is  fulfilled.  Balancing can be  done by  varying the  resistance value of  resistor R1 and the  capacitance value of capacitor C1. This allows to calculate the inductance of the unknown inductor L4 (and the resistance R4).</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>海氏电桥是一种交流测量电桥，有四个桥臂，构成菱形。其中两个桥臂各由一个电阻器组成，一个桥臂由电阻器与电感器串联组成，另一个桥臂由电阻器与电容器串联组成。它用于测量大电感。满足条件 Z4 = Z2·Z3/Z1 时，电桥平衡。调节电阻 R1 和电容 C1 使电桥平衡，即可算出未知电感器的电感 L4 及其电阻 R4。</translation>
    </message>
    <message>
        <source>Description of the Hay bridge</source>
        <translation>海氏电桥说明</translation>
    </message>
    <message>
        <source>What the Hay bridge is made of, what it measures and when it is balanced</source>
        <translation>海氏电桥的组成、测量对象和平衡条件</translation>
    </message>
    <message>
        <source>Circuit diagram of the Hay bridge</source>
        <translation>海氏电桥电路图</translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the variable capacitor C1 in series with the variable resistor R1, from A to B the resistor R2, from D to C the resistor R3, and from B to C the unknown inductor L4 in series with the unknown resistor R4. An AC source feeds A and C, and a detector joins D and B.</source>
        <translation>四个桥臂构成以 A、B、C、D 为节点的菱形：A 与 D 之间为可变电容器 C1 与可变电阻器 R1 串联，A 与 B 之间为电阻器 R2，D 与 C 之间为电阻器 R3，B 与 C 之间为未知电感器 L4 与未知电阻器 R4 串联。交流电源为 A 和 C 供电，指零仪连接 D 和 B。</translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation>固定电阻器：</translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation>可变电阻器：</translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation>未知电阻器：</translation>
    </message>
    <message>
        <source>Formulas:</source>
        <translation>公式：</translation>
    </message>
    <message>
        <source>Variable capacitor:</source>
        <translation>可变电容器：</translation>
    </message>
    <message>
        <source>Unknown inductor:</source>
        <translation>未知电感器：</translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation>交流电源：</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>电阻 R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>电阻 R2</translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>电阻 R3</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>电阻 R4</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>频率 f</translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>电容 C1</translation>
    </message>
    <message>
        <source>Inductance L4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>电感 L4</translation>
    </message>
    <message>
        <source>Formula for R4</source>
        <translation>R4 的公式</translation>
    </message>
    <message>
        <source>Formula for L4</source>
        <translation>L4 的公式</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>R4 equals omega squared times C1 squared times R1 times R2 times R3, divided by the sum of 1 and the product of omega squared, R1 squared and C1 squared</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>R4 等于欧米伽的平方、C1 的平方、R1、R2 与 R3 之积，除以 1 与欧米伽的平方、R1 的平方、C1 的平方三者之积的和</translation>
    </message>
    <message>
        <source>L4 equals R2 times R3 times C1, divided by the sum of 1 and the product of omega squared, R1 squared and C1 squared</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>L4 等于 R2、R3 与 C1 之积，除以 1 与欧米伽的平方、R1 的平方、C1 的平方三者之积的和</translation>
    </message>
</context>
<context>
    <name>TfMaxwell</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>电子电路：测量电桥</translation>
    </message>
    <message>
        <source>Maxwell bridge.</source>
        <translation>麦克斯韦电桥</translation>
    </message>
    <message>
        <source>Maxwell’s bridge is an  AC bridge having  four arms,  which are connected in the form of a  rhombus or  square shape.  Two arms of this bridge  consist of a  single resistor, one  arm consists of a series  combination of  resistor and  inductor and the  other arm consists of a parallel  combination of resistor and capacitor.  It is used to  measure the value of  medium inductance.  The Maxwell bridge is  balanced when the  condition  Z4 = Z2·Z3/Z1 is fulfilled.  Balancing can be  done by  varying the  resistance value of  resistor R1 and the capacitance value of capacitor C1. This allows to calculate the inductance of the unknown inductor L4 (and the resistance R4).</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>麦克斯韦电桥是一种交流测量电桥，有四个桥臂，构成菱形。其中两个桥臂各由一个电阻器组成，一个桥臂由电阻器与电感器串联组成，另一个桥臂由电阻器与电容器并联组成。它用于测量中值电感。满足条件 Z4 = Z2·Z3/Z1 时，电桥平衡。调节电阻 R1 和电容 C1 使电桥平衡，即可算出未知电感器的电感 L4 及其电阻 R4。</translation>
    </message>
    <message>
        <source>Description of the Maxwell bridge</source>
        <translation>麦克斯韦电桥说明</translation>
    </message>
    <message>
        <source>What the Maxwell bridge is made of, what it measures and when it is balanced</source>
        <translation>麦克斯韦电桥的组成、测量对象和平衡条件</translation>
    </message>
    <message>
        <source>Circuit diagram of the Maxwell bridge</source>
        <translation>麦克斯韦电桥电路图</translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the variable resistor R1 in parallel with the variable capacitor C1, from A to B the resistor R2, from D to C the resistor R3, and from B to C the unknown inductor L4 in series with the unknown resistor R4. An AC source feeds A and C, and a detector joins D and B.</source>
        <translation>四个桥臂构成以 A、B、C、D 为节点的菱形：A 与 D 之间为可变电阻器 R1 与可变电容器 C1 并联，A 与 B 之间为电阻器 R2，D 与 C 之间为电阻器 R3，B 与 C 之间为未知电感器 L4 与未知电阻器 R4 串联。交流电源为 A 和 C 供电，指零仪连接 D 和 B。</translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation>固定电阻器：</translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation>可变电阻器：</translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation>未知电阻器：</translation>
    </message>
    <message>
        <source>Formulas:</source>
        <translation>公式：</translation>
    </message>
    <message>
        <source>Variable capacitor:</source>
        <translation>可变电容器：</translation>
    </message>
    <message>
        <source>Unknown inductor:</source>
        <translation>未知电感器：</translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation>交流电源：</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>电阻 R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>电阻 R2</translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>电阻 R3</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>电阻 R4</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>频率 f</translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>电容 C1</translation>
    </message>
    <message>
        <source>Inductance L4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>电感 L4</translation>
    </message>
    <message>
        <source>R4 = R2 · R3 / R1  and  L4 = C1 · R2 · R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it. Only the word between the two formulas is translated.</extracomment>
        <translation>R4 = R2 · R3 / R1  和  L4 = C1 · R2 · R3</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>公式</translation>
    </message>
    <message>
        <source>R4 equals R2 times R3 divided by R1, and L4 equals C1 times R2 times R3</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>R4 等于 R2 乘以 R3 再除以 R1，L4 等于 C1 乘以 R2 再乘以 R3</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>TfSchering</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>电子电路：测量电桥</translation>
    </message>
    <message>
        <source>Schering bridge.</source>
        <translation>西林电桥</translation>
    </message>
    <message>
        <source>Schering’s bridge is an  AC bridge having four arms,  which are connected in the form of a rhombus or square shape.  One arm consists of a  single  resistor,  one arm  consists of  a series  combination of  resistor and  capacitor,  one arm consists of a  single capacitor  and the other arm consists of a  parallel combination of  resistor and  capacitor.  It is used to measure the value of capacitance. The Schering bridge is  balanced when the  condition  Z4 = Z2·Z3/Z1 is  fulfilled.  Balancing can be  done by  varying the  resistance value of  resistor R1 and the capacitance value of capacitor C1. This allows to calculate the capacitance of the unknown capacitor C4 (and the resistance R4).</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>西林电桥是一种交流测量电桥，有四个桥臂，构成菱形。一个桥臂由一个电阻器组成，一个桥臂由电阻器与电容器串联组成，一个桥臂由一个电容器组成，另一个桥臂由电阻器与电容器并联组成。它用于测量电容。满足条件 Z4 = Z2·Z3/Z1 时，电桥平衡。调节电阻 R1 和电容 C1 使电桥平衡，即可算出未知电容器的电容 C4 及其串联电阻 R4。</translation>
    </message>
    <message>
        <source>Description of the Schering bridge</source>
        <translation>西林电桥说明</translation>
    </message>
    <message>
        <source>What the Schering bridge is made of, what it measures and when it is balanced</source>
        <translation>西林电桥的组成、测量对象和平衡条件</translation>
    </message>
    <message>
        <source>Circuit diagram of the Schering bridge</source>
        <translation>西林电桥电路图</translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the variable resistor R1 in parallel with the variable capacitor C1, from A to B the resistor R2, from D to C the capacitor C3, and from B to C the unknown capacitor C4 in series with the unknown resistor R4. An AC source feeds A and C, and a detector joins D and B.</source>
        <translation>四个桥臂构成以 A、B、C、D 为节点的菱形：A 与 D 之间为可变电阻器 R1 与可变电容器 C1 并联，A 与 B 之间为电阻器 R2，D 与 C 之间为电容器 C3，B 与 C 之间为未知电容器 C4 与未知电阻器 R4 串联。交流电源为 A 和 C 供电，指零仪连接 D 和 B。</translation>
    </message>
    <message>
        <source>Fixed resistor:</source>
        <translation>固定电阻器：</translation>
    </message>
    <message>
        <source>Variable resistor:</source>
        <translation>可变电阻器：</translation>
    </message>
    <message>
        <source>Unknown resistor:</source>
        <translation>未知电阻器：</translation>
    </message>
    <message>
        <source>Formulas:</source>
        <translation>公式：</translation>
    </message>
    <message>
        <source>Variable capacitor:</source>
        <translation>可变电容器：</translation>
    </message>
    <message>
        <source>Unknown capacitor:</source>
        <translation>未知电容器：</translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation>交流电源：</translation>
    </message>
    <message>
        <source>Fixed capacitor:</source>
        <translation>固定电容器：</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>电阻 R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>电阻 R2</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>电阻 R4</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>频率 f</translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>电容 C1</translation>
    </message>
    <message>
        <source>Capacitance C3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>电容 C3</translation>
    </message>
    <message>
        <source>Capacitance C4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>电容 C4</translation>
    </message>
    <message>
        <source>R4 = R2 · (C1 / C3)  and  C4 = C3 · (R1 / R2)</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it. Only the word between the two formulas is translated.</extracomment>
        <translation>R4 = R2 · (C1 / C3)  和  C4 = C3 · (R1 / R2)</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>公式</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>R4 equals R2 times the quotient of C1 and C3, and C4 equals C3 times the quotient of R1 and R2</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>R4 等于 R2 乘以 C1 与 C3 之商，C4 等于 C3 乘以 R1 与 R2 之商</translation>
    </message>
</context>
<context>
    <name>TfWien</name>
    <message>
        <source>Electronic circuits: Measurement bridges.</source>
        <translation>电子电路：测量电桥</translation>
    </message>
    <message>
        <source>Wien bridge.</source>
        <translation>文氏电桥</translation>
    </message>
    <message>
        <source>Wien’s bridge is an  AC bridge having four arms,  which are connected in the form of a rhombus or square shape.  Two arms consist of a single resistor, one arm consists of a parallel combination of resistor and capacitor and the other arm consists of a series combination of  resistor and  capacitor.  It is  mainly used for  finding the  frequency  value of an  AF range.  The  Wien  bridge is  balanced when the condition  Z4 = Z2·Z3/Z1  is  fulfilled.  Balancing   can be  done by  varying the  resistance  value  of  resistors  R1 and R3.  This  allows  to  calculate the capacitance of the unknown frequency f.</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>文氏电桥是一种交流测量电桥，有四个桥臂，构成菱形。其中两个桥臂各由一个电阻器组成，一个桥臂由电阻器与电容器并联组成，另一个桥臂由电阻器与电容器串联组成。它主要用于测量音频范围内的频率。满足条件 Z4 = Z2·Z3/Z1 时，电桥平衡。调节电阻 R1 和 R3 使电桥平衡，即可算出未知频率 f。</translation>
    </message>
    <message>
        <source>Description of the Wien bridge</source>
        <translation>文氏电桥说明</translation>
    </message>
    <message>
        <source>What the Wien bridge is made of, what it measures and when it is balanced</source>
        <translation>文氏电桥的组成、测量对象和平衡条件</translation>
    </message>
    <message>
        <source>Circuit diagram of the Wien bridge</source>
        <translation>文氏电桥电路图</translation>
    </message>
    <message>
        <source>Four arms in a diamond of the nodes A, B, C and D: from A to D the capacitor C1 in series with the variable resistor R1, from A to B the resistor R2, from D to C the variable resistor R3 in parallel with the capacitor C3, and from B to C the resistor R4. The AC source between A and C has the unknown frequency f at which the bridge balances, and a detector joins D and B.</source>
        <translation>四个桥臂构成以 A、B、C、D 为节点的菱形：A 与 D 之间为电容器 C1 与可变电阻器 R1 串联，A 与 B 之间为电阻器 R2，D 与 C 之间为可变电阻器 R3 与电容器 C3 并联，B 与 C 之间为电阻器 R4。A 与 C 之间的交流电源具有使电桥平衡的未知频率 f，指零仪连接 D 和 B。</translation>
    </message>
    <message>
        <source>Fixed resistors:</source>
        <translation>固定电阻器：</translation>
    </message>
    <message>
        <source>Fixed capacitors:</source>
        <translation>固定电容器：</translation>
    </message>
    <message>
        <source>Variable resistors:</source>
        <translation>可变电阻器：</translation>
    </message>
    <message>
        <source>Formula:</source>
        <translation>公式：</translation>
    </message>
    <message>
        <source>AC current:</source>
        <translation>交流电源：</translation>
    </message>
    <message>
        <source>Resistance R1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>电阻 R1</translation>
    </message>
    <message>
        <source>Resistance R2</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>电阻 R2</translation>
    </message>
    <message>
        <source>Resistance R3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>电阻 R3</translation>
    </message>
    <message>
        <source>Resistance R4</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>电阻 R4</translation>
    </message>
    <message>
        <source>Capacitance C1</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>电容 C1</translation>
    </message>
    <message>
        <source>Capacitance C3</source>
        <extracomment>Component names R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 are shown with subscript digits: keep them as they are, a capital R, C, L or Z with a digit after it.</extracomment>
        <translation>电容 C3</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>频率 f</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>公式</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>f equals 1 divided by the product of 2 pi and the square root of the product of R1, R3, C1 and C3</source>
        <extracomment>The formula shown beside it, as it is spoken: keep the grouping of the written formula (the quotient of, the sum of, the product of), so that a listener writes down the formula shown.</extracomment>
        <translation>f 等于 1 除以 2 派与 R1、R3、C1、C3 四者乘积的平方根之积</translation>
    </message>
</context>
<context>
    <name>UnexpectedError</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Press %1 to ignore and risk data corruption.<byte value="xd"/>
Press %2 to kill the program.</source>
        <translation>单击“%1”忽略此错误，但数据可能因此出错。<byte value="xd"/>
单击“%2”终止程序。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>“%1”不是有效的数字。</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>无效的浮点运算。</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>浮点运算除以零。</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>浮点运算溢出。</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>kilohms</source>
        <translation>千欧</translation>
    </message>
    <message>
        <source>ohms</source>
        <translation>欧</translation>
    </message>
    <message>
        <source>microfarads</source>
        <translation>微法</translation>
    </message>
    <message>
        <source>nanofarads</source>
        <translation>纳法</translation>
    </message>
    <message>
        <source>henries</source>
        <translation>亨</translation>
    </message>
    <message>
        <source>millihenries</source>
        <translation>毫亨</translation>
    </message>
    <message>
        <source>hertz</source>
        <translation>赫兹</translation>
    </message>
    <message>
        <source>kilohm</source>
        <comment>after the number 1</comment>
        <translation>千欧</translation>
    </message>
    <message>
        <source>ohm</source>
        <comment>after the number 1</comment>
        <translation>欧</translation>
    </message>
    <message>
        <source>microfarad</source>
        <comment>after the number 1</comment>
        <translation>微法</translation>
    </message>
    <message>
        <source>nanofarad</source>
        <comment>after the number 1</comment>
        <translation>纳法</translation>
    </message>
    <message>
        <source>henry</source>
        <comment>after the number 1</comment>
        <translation>亨</translation>
    </message>
    <message>
        <source>millihenry</source>
        <comment>after the number 1</comment>
        <translation>毫亨</translation>
    </message>
    <message>
        <source>hertz</source>
        <comment>after the number 1</comment>
        <translation>赫兹</translation>
    </message>
</context>
</TS>
