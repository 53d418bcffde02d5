<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CountryList</name>
    <message>
        <source>1 name</source>
        <translation>1 nombre</translation>
    </message>
    <message>
        <source>%1 names</source>
        <translation>%1 nombres</translation>
    </message>
    <message>
        <source>item %1 contains a NUL character, which cannot be part of a file name.</source>
        <translation>el elemento %1 contiene un carácter NUL, que no puede formar parte de un nombre de archivo.</translation>
    </message>
    <message>
        <source>item %1 contains a control character (code %2), which cannot be part of a file name.</source>
        <translation>el elemento %1 contiene un carácter de control (código %2), que no puede formar parte de un nombre de archivo.</translation>
    </message>
    <message>
        <source>item %1 is empty.</source>
        <translation>el elemento %1 está vacío.</translation>
    </message>
    <message>
        <source>item %1 (&quot;%2&quot;) contains a slash or backslash, which would change the folder its pictures are read from.</source>
        <translation>el elemento %1 («%2») contiene una barra o una barra invertida, que cambiaría la carpeta de la que se leen sus imágenes.</translation>
    </message>
    <message>
        <source>item %1 is &quot;%2&quot;, which names a folder, not a country.</source>
        <translation>el elemento %1 es «%2», que designa una carpeta, no un país.</translation>
    </message>
    <message>
        <source>its first %1 KiB do not hold ten complete names; it is far too long for a list of ten countries.</source>
        <translation>sus primeros %1 KiB no contienen diez nombres completos; es demasiado largo para una lista de diez países.</translation>
    </message>
    <message>
        <source>it holds no names; 10 are needed.</source>
        <translation>no contiene ningún nombre; hacen falta 10.</translation>
    </message>
    <message>
        <source>it holds only %1; 10 are needed.</source>
        <translation>solo contiene %1; hacen falta 10.</translation>
    </message>
    <message>
        <source>item %1 opens a double quote that is not closed within the first %2 KiB.</source>
        <translation>el elemento %1 abre unas comillas que no se cierran en los primeros %2 KiB.</translation>
    </message>
    <message>
        <source>item %1 opens a double quote that is never closed.</source>
        <translation>el elemento %1 abre unas comillas que nunca se cierran.</translation>
    </message>
    <message>
        <source>item %1 has text after its closing double quote.</source>
        <translation>el elemento %1 tiene texto después de las comillas de cierre.</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; appears twice (items %2 and %3); the names must differ.</source>
        <translation>el nombre «%1» aparece dos veces (elementos %2 y %3); los nombres deben ser distintos.</translation>
    </message>
    <message>
        <source>the file is missing.</source>
        <translation>el archivo no existe.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>it cannot be opened (%1).</source>
        <translation>no se puede abrir (%1).</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation>no se puede leer (%1).</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Learn2</source>
        <translation>Aprender 2</translation>
    </message>
    <message>
        <source>Match Flag and Name</source>
        <translation>Une cada bandera con su nombre</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Bandera</translation>
    </message>
    <message>
        <source>Pick flag %1</source>
        <translation>Elegir la bandera %1</translation>
    </message>
    <message>
        <source>National Flag</source>
        <translation>Bandera nacional</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Alphabetic</source>
        <translation>Alfabético</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Click on NEXT to Continue</source>
        <translation>Haz clic en SIGUIENTE para continuar.</translation>
    </message>
    <message>
        <source>Press Start to Continue</source>
        <translation>Presiona EMPEZAR para continuar.</translation>
    </message>
    <message>
        <source>Corect</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Four new flags</source>
        <translation>Cuatro banderas nuevas</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Learn1</source>
        <translation>Aprender 1</translation>
    </message>
    <message>
        <source>Country name</source>
        <translation>Nombre del país</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Bandera</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Elige el modo</translation>
    </message>
    <message>
        <source>Show Name</source>
        <comment>option: each card shows its name</comment>
        <translation>Mostrar nombre</translation>
    </message>
    <message>
        <source>Hide Name</source>
        <translation>Ocultar nombre</translation>
    </message>
    <message>
        <source>Select Method</source>
        <translation>Elige el orden</translation>
    </message>
    <message>
        <source>Alphabetic</source>
        <translation>Alfabético</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Show Name</source>
        <comment>button: shows the name of the card on screen</comment>
        <translation>Ver nombre</translation>
    </message>
    <message>
        <source>Shows the name of the flag on the card</source>
        <translation>Muestra el nombre de la bandera de la tarjeta</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Click on NEXT to Continue</source>
        <translation>Haz clic en SIGUIENTE para continuar.</translation>
    </message>
    <message>
        <source>Press Start To Continue</source>
        <translation>Presiona EMPEZAR para continuar.</translation>
    </message>
    <message>
        <source>Press Start to Continue</source>
        <translation>Presiona EMPEZAR para continuar.</translation>
    </message>
    <message>
        <source>Card %1 of %2: %3</source>
        <translation>Tarjeta %1 de %2: %3</translation>
    </message>
    <message>
        <source>Card %1 of %2</source>
        <translation>Tarjeta %1 de %2</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Self Test</source>
        <translation>Autoevaluación</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Bandera</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Alphabetic</source>
        <translation>Alfabético</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Respuesta %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Select either ALPHABET or RANDOM <byte value="xd"/>
<byte value="xd"/>
                    then<byte value="xd"/>
<byte value="xd"/>
      Click on NEXT to Continue</source>
        <translation>Elige ALFABÉTICO o ALEATORIO.

Luego haz clic en SIGUIENTE para continuar.</translation>
    </message>
    <message>
        <source>Press Start to Continue</source>
        <translation>Presiona EMPEZAR para continuar.</translation>
    </message>
    <message>
        <source>             Correct</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>¡Inténtalo de nuevo!</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Pregunta %1 de %2</translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Learn 1</source>
        <translation>Aprender 1</translation>
    </message>
    <message>
        <source>Learn 2</source>
        <translation>Aprender 2</translation>
    </message>
    <message>
        <source>Self Test</source>
        <translation>Autoevaluación</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>The file &quot;%1&quot; cannot be used:
%2</source>
        <translation>No se puede usar el archivo «%1»:
%2</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>it is not a BMP picture.</source>
        <translation>no es una imagen BMP.</translation>
    </message>
    <message>
        <source>its picture size cannot be read; the file is damaged.</source>
        <translation>no se puede leer el tamaño de la imagen; el archivo está dañado.</translation>
    </message>
    <message>
        <source>it claims to be %1 x %2 pixels; at most %3 on a side is accepted.</source>
        <translation>dice medir %1 × %2 píxeles; se aceptan como máximo %3 píxeles por lado.</translation>
    </message>
    <message>
        <source>the picture cannot be read (the file is cut short).</source>
        <translation>no se puede leer la imagen (el archivo está incompleto).</translation>
    </message>
    <message>
        <source>the picture cannot be read (%1).</source>
        <translation>no se puede leer la imagen (%1).</translation>
    </message>
    <message>
        <source>the file is missing.</source>
        <translation>el archivo no existe.</translation>
    </message>
    <message>
        <source>it is not a file.</source>
        <translation>no es un archivo.</translation>
    </message>
    <message>
        <source>it cannot be opened (%1).</source>
        <translation>no se puede abrir (%1).</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Waving flag</source>
        <translation>Bandera ondeando</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Info. del sistema...</translation>
    </message>
    <message>
        <source>System Info...</source>
        <translation>Información del sistema...</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>This program is provided as is, for learning only, without warranty of any kind.</source>
        <translation>Este programa se ofrece tal cual, solo para aprender, sin garantía de ningún tipo.</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento.</translation>
    </message>
</context>
<context>
    <name>frmHelp1</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Ayuda 1: Información general</translation>
    </message>
    <message>
        <source>1. Vexora teaches the flags of North America</source>
        <translation>1. Vexora enseña las banderas de América del Norte y Central</translation>
    </message>
    <message>
        <source>2. Other software is available at:  </source>
        <translation>2. Más programas en:</translation>
    </message>
    <message>
        <source>3. This program was designed by Tolvane Associates</source>
        <translation>3. Este programa fue diseñado por Tolvane Associates</translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <translation>4. Envía tus preguntas a:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Flags of North America</source>
        <translation>Banderas de América del Norte y Central</translation>
    </message>
</context>
<context>
    <name>org.tolvane.Vexora.desktop</name>
    <message>
        <source>Flag Tutor</source>
        <translation>Aprendizaje de banderas</translation>
    </message>
    <message>
        <source>Learn the national flags of the countries of North America</source>
        <translation>Aprender las banderas nacionales de los países de América del Norte y Central</translation>
    </message>
    <message>
        <source>flags;countries;geography;quiz;North America;</source>
        <extracomment>Search words for launchers, each ended by a semicolon. A language may add the names it gives the region, such as Central America.</extracomment>
        <translation>banderas;países;geografía;cuestionario;América del Norte y Central;Centroamérica;</translation>
    </message>
</context>
<context>
    <name>org.tolvane.Vexora.metainfo.xml</name>
    <message>
        <source>Learn the national flags of North America</source>
        <translation>Aprender las banderas nacionales de América del Norte y Central</translation>
    </message>
    <message>
        <source>Vexora teaches the national flags of the ten countries of North America with flash cards, a flag-and-name matching exercise and a multiple-choice self test.</source>
        <translation>Vexora enseña las banderas nacionales de los diez países de América del Norte y Central con tarjetas didácticas, un ejercicio para unir banderas y nombres y una autoevaluación de opción múltiple.</translation>
    </message>
    <message>
        <source>The flash cards of Learn 1</source>
        <translation>Las tarjetas didácticas de Aprender 1</translation>
    </message>
    <message>
        <source>First release.</source>
        <translation>Primera versión.</translation>
    </message>
</context>
</TS>
