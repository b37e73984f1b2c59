<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>&lt;li&gt;Check for available updates at&lt;/li&gt;</source>
        <translation>&lt;li&gt;Busque actualizaciones disponibles en&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>CalcSolver</name>
    <message>
        <source>Incomplete input</source>
        <translation>Entrada incompleta</translation>
    </message>
    <message>
        <source>Division by zero impossible</source>
        <translation>No se puede dividir por cero</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Entrada no válida</translation>
    </message>
    <message>
        <source>Failure to obtain a valid result</source>
        <translation>No se pudo obtener un resultado válido</translation>
    </message>
</context>
<context>
    <name>CalculatorTab</name>
    <message>
        <source>Do not calculate and send &amp;formula only as text</source>
        <translation>No calcular, enviar solo la &amp;fórmula como texto</translation>
    </message>
    <message>
        <source>Display options</source>
        <translation>Opciones de visualización</translation>
    </message>
    <message>
        <source>&amp;Number of decimal places:</source>
        <translation>Nú&amp;mero de decimales:</translation>
    </message>
    <message>
        <source>Send options</source>
        <translation>Opciones de envío</translation>
    </message>
    <message>
        <source>Result &amp;only</source>
        <translation>&amp;Solo el resultado</translation>
    </message>
    <message>
        <source>Calculation as spreadsheet &amp;formula</source>
        <translation>Cálculo como fórmula de hoja de cá&amp;lculo</translation>
    </message>
    <message>
        <source>Calculation as &amp;HTML</source>
        <translation>Cálculo como &amp;HTML</translation>
    </message>
    <message>
        <source>Calculation as &amp;text</source>
        <translation>Cálculo como &amp;texto</translation>
    </message>
    <message>
        <source>Show sample &amp;ink</source>
        <translation>Mostrar &amp;ejemplo de tinta</translation>
    </message>
</context>
<context>
    <name>CalculatorWritepad</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>Cursive</source>
        <translation>Escritura cursiva</translation>
    </message>
    <message>
        <source>Isolated</source>
        <translation>Caracteres aislados</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Entrenamiento</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
</context>
<context>
    <name>ConfigRepository</name>
    <message>
        <source>The file is not an Scrivel Config version %1 file.</source>
        <translation>El archivo no es un archivo de configuración de Scrivel versión %1.</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>Brazil</source>
        <translation>Brasil</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dinamarca</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egipto</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlandia</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Alemania</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grecia</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hungría</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japón</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Países Bajos</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Noruega</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polonia</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Rusia</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arabia Saudí</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Corea del Sur</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>España</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Suecia</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwán</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turquía</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Reino Unido</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Estados Unidos</translation>
    </message>
</context>
<context>
    <name>CursiveDicoIconItem</name>
    <message>
        <source>Your personal dictionary &quot;%1&quot; cannot be read. It is left as it is.</source>
        <translation>No se puede leer su diccionario personal «%1». Se deja tal como está.</translation>
    </message>
    <message>
        <source>Your personal dictionary &quot;%1&quot; could not be saved.</source>
        <translation>No se pudo guardar su diccionario personal «%1».</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from dictionary</source>
        <translation>Quitar «%1» del diccionario</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; to dictionary</source>
        <translation>Añadir «%1» al diccionario</translation>
    </message>
</context>
<context>
    <name>DicoTab</name>
    <message>
        <source>Enter or select a word:</source>
        <translation>Escriba o seleccione una palabra:</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Añadir palabra</translation>
    </message>
    <message>
        <source>Edit current word</source>
        <translation>Editar la palabra actual</translation>
    </message>
    <message>
        <source>Delete current word</source>
        <translation>Eliminar la palabra actual</translation>
    </message>
    <message>
        <source>Apply modifications</source>
        <translation>Aplicar los cambios</translation>
    </message>
    <message>
        <source>Cancel modifications</source>
        <translation>Cancelar los cambios</translation>
    </message>
    <message>
        <source>Import or export word list:</source>
        <translation>Importar o exportar la lista de palabras:</translation>
    </message>
    <message>
        <source>I&amp;mport</source>
        <translation>I&amp;mportar</translation>
    </message>
    <message>
        <source>Import dictionary file</source>
        <translation>Importar un archivo de diccionario</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>Export dictionary to file</source>
        <translation>Exportar el diccionario a un archivo</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>Importar diccionario</translation>
    </message>
    <message>
        <source>Dict files ( *.txt )</source>
        <translation>Archivos de diccionario ( *.txt )</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>No se puede leer el archivo %1.</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>El archivo %1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Your file cannot be imported as it includes specific characters.
Please save your file as UTF-8 in a text editor and import it again.</source>
        <translation>No se puede importar el archivo porque contiene caracteres especiales.
Guarde el archivo como UTF-8 en un editor de texto e impórtelo de nuevo.</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>Exportar diccionario</translation>
    </message>
    <message>
        <source>The dictionary could not be exported to %1.</source>
        <translation>No se pudo exportar el diccionario a %1.</translation>
    </message>
</context>
<context>
    <name>FloatingMenu</name>
    <message>
        <source>Pen mode</source>
        <translation>Modo lápiz</translation>
    </message>
    <message>
        <source>Pointer mode</source>
        <translation>Modo puntero</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Quit full screen mode</source>
        <translation>Salir del modo de pantalla completa</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
</context>
<context>
    <name>FullLanguageCountryName</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>IMFIntegrator</name>
    <message>
        <source>Caution: Unable to find the library &quot;scrivelwinhook.dll&quot;</source>
        <translation>Atención: no se encuentra la biblioteca «scrivelwinhook.dll»</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to set mouse hook</source>
        <translation>Atención: no se encuentra la función para instalar el enlace del ratón</translation>
    </message>
    <message>
        <source>Caution: Unable to set system mouse hook</source>
        <translation>Atención: no se puede instalar el enlace del ratón del sistema</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to unset mouse hook</source>
        <translation>Atención: no se encuentra la función para quitar el enlace del ratón</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Caution: Unable to find the library &quot;uxtheme.dll&quot;</source>
        <translation>Atención: no se encuentra la biblioteca «uxtheme.dll»</translation>
    </message>
</context>
<context>
    <name>InkTab</name>
    <message>
        <source>Delay before clearing the ink</source>
        <translation>Retardo antes de borrar la tinta</translation>
    </message>
    <message>
        <source>Send input &amp;automatically</source>
        <translation>Enviar la entrada &amp;automáticamente</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Ink and color properties</source>
        <translation>Propiedades de tinta y color</translation>
    </message>
    <message>
        <source>Ink &amp;thickness:</source>
        <translation>G&amp;rosor de la tinta:</translation>
    </message>
    <message>
        <source>Ink color:</source>
        <translation>Color de la tinta:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Color de fondo:</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animaciones</translation>
    </message>
    <message>
        <source>Show sample ink for &amp;gestures</source>
        <translation>Mostrar ejemplo de tinta para los &amp;gestos</translation>
    </message>
</context>
<context>
    <name>IsoTrainerWritepad</name>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>You can see a character at the top of each box: write that character in that box.</source>
        <translation>En la parte superior de cada casilla aparece un carácter: escriba ese carácter en esa casilla.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel training</source>
        <translation>Cancelar el entrenamiento</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>Suspend training</source>
        <translation>Suspender el entrenamiento</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button that moves on to the next set of training characters</extracomment>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Next training character set</source>
        <translation>Siguiente serie de caracteres de entrenamiento</translation>
    </message>
    <message>
        <source>(Session %1/%2)</source>
        <extracomment>%1 is the number of the session being written, %2 the number of sessions</extracomment>
        <translation>(Sesión %1/%2)</translation>
    </message>
    <message>
        <source>Launch training...</source>
        <translation>Iniciar entrenamiento...</translation>
    </message>
    <message>
        <source>Launch the training process</source>
        <translation>Iniciar el proceso de entrenamiento</translation>
    </message>
    <message>
        <source>You have written all the text! The training process will now start. Once it is done, %1 will find it easier to read your writing.</source>
        <extracomment>%1 is the product name</extracomment>
        <translation>¡Ha escrito todo el texto! Ahora se iniciará el proceso de entrenamiento. Cuando termine, a %1 le resultará más fácil leer su escritura.</translation>
    </message>
    <message>
        <source>The training is not complete due to an error.</source>
        <translation>El entrenamiento no se ha completado debido a un error.</translation>
    </message>
    <message>
        <source>Your training session was a success! To use your special profile, go to the language selection and choose the language named &quot;Customized&quot;</source>
        <translation>¡La sesión de entrenamiento se ha completado correctamente! Para usar su perfil personal, vaya a la selección de idiomas y elija el idioma llamado «Personalizado»</translation>
    </message>
    <message>
        <source>Your current training session will be suspended.
Restart the training to go on with it.</source>
        <translation>Se suspenderá la sesión de entrenamiento actual.
Reinicie el entrenamiento para continuarla.</translation>
    </message>
    <message>
        <source>Your training session could not be saved. Your writing is kept: suspend again or go on with the training.</source>
        <translation>No se pudo guardar la sesión de entrenamiento. Su escritura se conserva: vuelva a suspender o continúe con el entrenamiento.</translation>
    </message>
    <message>
        <source>Edit your training file</source>
        <translation>Editar el archivo de entrenamiento</translation>
    </message>
    <message>
        <source>Please edit your training characters for %1:</source>
        <extracomment>%1 is the name of the language being trained</extracomment>
        <translation>Edite los caracteres de entrenamiento para %1:</translation>
    </message>
</context>
<context>
    <name>IsoWritepad</name>
    <message>
        <source>Big/Small Size Box</source>
        <translation>Casillas grandes/pequeñas</translation>
    </message>
</context>
<context>
    <name>LanguageTab</name>
    <message>
        <source>Choose your &amp;working languages</source>
        <translation>Elija sus idiomas de &amp;trabajo</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Improve your handwriting recognition</source>
        <translation>Mejore el reconocimiento de su escritura</translation>
    </message>
    <message>
        <source>To start a training, please select a language above.</source>
        <translation>Para iniciar un entrenamiento, seleccione un idioma arriba.</translation>
    </message>
    <message>
        <source>&amp;Start training</source>
        <translation>Inici&amp;ar entrenamiento</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>At least one working language must be selected.
Please check one language in the list.</source>
        <translation>Debe seleccionar al menos un idioma de trabajo.
Marque un idioma de la lista.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danés</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finés</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griego</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreo</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>Noruego bokmål</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Writing Pad</source>
        <translation>Bloc de escritura</translation>
    </message>
    <message>
        <source>Character Pad</source>
        <translation>Bloc de caracteres</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Teclado en pantalla</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Languages...</source>
        <translation>Idiomas...</translation>
    </message>
    <message>
        <source>Dictionary...</source>
        <translation>Diccionario...</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Insert your input in the target application</source>
        <translation>Insertar la entrada en la aplicación de destino</translation>
    </message>
    <message>
        <source>Edition wizard</source>
        <translation>Asistente de corrección</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Miniteclado</translation>
    </message>
    <message>
        <source>Keypad On/Off</source>
        <translation>Activar/desactivar miniteclado</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>Iniciar entrenamiento</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Buscar actualizaciones...</translation>
    </message>
    <message>
        <source>Writing Language</source>
        <translation>Idioma de escritura</translation>
    </message>
    <message>
        <source>Enter full screen mode</source>
        <translation>Pasar al modo de pantalla completa</translation>
    </message>
    <message>
        <source>If you stop the training session now, you will lose everything you have written for it. Do you really want to quit and lose all your training text?</source>
        <translation>Si detiene ahora la sesión de entrenamiento, perderá todo lo que ha escrito para ella. ¿Realmente desea salir y perder todo el texto de entrenamiento?</translation>
    </message>
    <message>
        <source>You have already done a training session on this language. Please go back and choose a different language option (choose one that is not marked &quot;Customized&quot;).</source>
        <translation>Ya ha realizado una sesión de entrenamiento para este idioma. Vuelva atrás y elija otra opción de idioma (una que no esté marcada como «Personalizado»).</translation>
    </message>
    <message>
        <source>You have already done a training session for %1. If you continue, your last training session will be deleted and replaced with this new one. Are you sure you want to do another training session on this language?</source>
        <translation>Ya ha realizado una sesión de entrenamiento para %1. Si continúa, la última sesión de entrenamiento se eliminará y se sustituirá por esta nueva. ¿Está seguro de que desea realizar otra sesión de entrenamiento para este idioma?</translation>
    </message>
    <message>
        <source>Do you want to start training for the %1 language?</source>
        <translation>¿Desea iniciar el entrenamiento para el idioma %1?</translation>
    </message>
    <message>
        <source>Abort training</source>
        <translation>Interrumpir el entrenamiento</translation>
    </message>
    <message>
        <source>If you quit %1 now, you will lose all the writings you made for the training of the recognition engine. Do you really want to quit, and then loose your writings?</source>
        <translation>Si sale de %1 ahora, perderá todo lo que ha escrito para el entrenamiento del motor de reconocimiento. ¿Realmente desea salir y perder lo escrito?</translation>
    </message>
    <message>
        <source>Your text was not sent: no window takes the keys. It stays on the panel. Click in the window you are writing for, then send it again.</source>
        <translation>El texto no se ha enviado: ninguna ventana recibe las teclas. Se queda en el panel. Haga clic en la ventana para la que escribe y vuelva a enviarlo.</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file %1.</source>
        <translation>No se ha podido abrir la página de ayuda. Es el archivo %1.</translation>
    </message>
</context>
<context>
    <name>MiniKeyboard</name>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>BkSp</source>
        <translation>Retro</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
</context>
<context>
    <name>PanelAccessTab</name>
    <message>
        <source>Panel hiding behaviour</source>
        <translation>Ocultación del panel</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Ocultar</translation>
    </message>
    <message>
        <source>Slide to ri&amp;ght side of the screen</source>
        <translation>Deslizar al borde &amp;derecho de la pantalla</translation>
    </message>
    <message>
        <source>Slide to l&amp;eft side of the screen</source>
        <translation>Deslizar al borde i&amp;zquierdo de la pantalla</translation>
    </message>
    <message>
        <source>Display &amp;quick access button</source>
        <translation>Mostrar el botón de acceso &amp;rápido</translation>
    </message>
    <message>
        <source>&amp;Fade panel when not in use</source>
        <translation>&amp;Atenuar el panel cuando no se use</translation>
    </message>
    <message>
        <source>Show &amp;keypad when writing area is empty</source>
        <translation>Mostrar el &amp;miniteclado cuando el área de escritura esté vacía</translation>
    </message>
    <message>
        <source>Startup parameter</source>
        <translation>Parámetro de inicio</translation>
    </message>
    <message>
        <source>Launch %1 on system &amp;startup</source>
        <translation>Iniciar %1 con el &amp;sistema</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
</context>
<context>
    <name>PrefDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Ayuda...</translation>
    </message>
    <message>
        <source>&amp;Dictionary</source>
        <translation>Dic&amp;cionario</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>Id&amp;iomas</translation>
    </message>
    <message>
        <source>&amp;Ink</source>
        <translation>Ti&amp;nta</translation>
    </message>
    <message>
        <source>&amp;Panel Access</source>
        <translation>Acceso al &amp;panel</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>Calc&amp;uladora</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be read, so it was left as it is.</source>
        <translation>No se pudo leer su diccionario personal, así que se ha dejado tal como está.</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be saved.</source>
        <translation>No se pudo guardar su diccionario personal.</translation>
    </message>
</context>
<context>
    <name>ScrivelApp</name>
    <message>
        <source>%1 does not support your operating system environment.
Please check minimum requirements, and note that earlier versions of %1 may be suitable.</source>
        <translation>%1 no es compatible con su sistema operativo.
Compruebe los requisitos mínimos; es posible que le sirvan versiones anteriores de %1.</translation>
    </message>
    <message>
        <source>Problem loading language resource files.
Reinstall %1 or your language packs may solve this problem.</source>
        <translation>Problema al cargar los archivos de recursos de idioma.
Reinstalar %1 o sus paquetes de idioma puede resolver este problema.</translation>
    </message>
    <message>
        <source>Resource loading error:
%1</source>
        <translation>Error al cargar los recursos:
%1</translation>
    </message>
    <message>
        <source>Caution: your settings cannot be saved in &quot;%2&quot;. What you change now will be lost when %1 ends.</source>
        <translation>Atención: no se puede guardar la configuración en «%2». Los cambios que haga ahora se perderán al cerrar %1.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read; %1 starts with its default settings.</source>
        <translation>Atención: no se puede leer el archivo de configuración; %1 se inicia con la configuración predeterminada.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read. It has been kept as &quot;%2&quot;, and %1 starts with its default settings.</source>
        <translation>Atención: no se puede leer el archivo de configuración. Se ha conservado como «%2» y %1 se inicia con la configuración predeterminada.</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
</context>
<context>
    <name>ScrivelKeyboard</name>
    <message>
        <source>Select standard layout</source>
        <translation>Seleccionar la distribución estándar</translation>
    </message>
    <message>
        <source>Select math layout</source>
        <translation>Seleccionar la distribución matemática</translation>
    </message>
</context>
<context>
    <name>SkinReader</name>
    <message>
        <source>The file is not an Scrivel Skin Config version %1 file.</source>
        <translation>El archivo no es un archivo de configuración de apariencia de Scrivel versión %1.</translation>
    </message>
    <message>
        <source>ScrivelSkin : The value &quot;%1&quot; of the attribute &quot;%2&quot; is out of range (%3 to %4)</source>
        <translation>ScrivelSkin: el valor «%1» del atributo «%2» está fuera del intervalo (%3 a %4)</translation>
    </message>
    <message>
        <source>ScrivelSkin : Invalid number of widget for a grid layout cell</source>
        <translation>ScrivelSkin: número de widgets no válido para una celda de cuadrícula</translation>
    </message>
</context>
<context>
    <name>TrainingDialog</name>
    <message>
        <source>Please wait during the training process</source>
        <translation>Espere mientras se realiza el entrenamiento</translation>
    </message>
    <message>
        <source>Training in progress...</source>
        <translation>Entrenamiento en curso...</translation>
    </message>
</context>
<context>
    <name>Writepad</name>
    <message>
        <source>Get more boxes</source>
        <translation>Más casillas</translation>
    </message>
</context>
</TS>
