<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>&lt;li&gt;Check for available updates at&lt;/li&gt;</source>
        <translation>&lt;li&gt;Procure atualizações disponíveis em&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>CalcSolver</name>
    <message>
        <source>Incomplete input</source>
        <translation>Expressão incompleta</translation>
    </message>
    <message>
        <source>Division by zero impossible</source>
        <translation>Divisão por zero impossível</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Expressão inválida</translation>
    </message>
    <message>
        <source>Failure to obtain a valid result</source>
        <translation>Não foi possível obter um resultado válido</translation>
    </message>
</context>
<context>
    <name>CalculatorTab</name>
    <message>
        <source>Do not calculate and send &amp;formula only as text</source>
        <translation>Não calc&amp;ular e enviar apenas a fórmula como texto</translation>
    </message>
    <message>
        <source>Display options</source>
        <translation>Opções de apresentação</translation>
    </message>
    <message>
        <source>&amp;Number of decimal places:</source>
        <translation>&amp;Número de casas decimais:</translation>
    </message>
    <message>
        <source>Send options</source>
        <translation>Opções de envio</translation>
    </message>
    <message>
        <source>Result &amp;only</source>
        <translation>Apenas o &amp;resultado</translation>
    </message>
    <message>
        <source>Calculation as spreadsheet &amp;formula</source>
        <translation>Cálculo como &amp;fórmula de folha de cálculo</translation>
    </message>
    <message>
        <source>Calculation as &amp;HTML</source>
        <translation>Cálculo como &amp;HTML</translation>
    </message>
    <message>
        <source>Calculation as &amp;text</source>
        <translation>Cálculo como te&amp;xto</translation>
    </message>
    <message>
        <source>Show sample &amp;ink</source>
        <translation>Mostrar tinta de &amp;exemplo</translation>
    </message>
</context>
<context>
    <name>CalculatorWritepad</name>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>Cursive</source>
        <translation>Escrita contínua</translation>
    </message>
    <message>
        <source>Isolated</source>
        <translation>Caracteres isolados</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Treino</translation>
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
        <translation>O ficheiro não é um ficheiro de configuração Scrivel versão %1.</translation>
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
        <translation>Egito</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlândia</translation>
    </message>
    <message>
        <source>France</source>
        <translation>França</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Alemanha</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grécia</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hungria</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Itália</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japão</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Países Baixos</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Noruega</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polónia</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Rússia</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arábia Saudita</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Coreia do Sul</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Espanha</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Suécia</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turquia</translation>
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
        <translation>Não é possível ler o dicionário pessoal &quot;%1&quot;. O dicionário fica como está.</translation>
    </message>
    <message>
        <source>Your personal dictionary &quot;%1&quot; could not be saved.</source>
        <translation>Não foi possível guardar o dicionário pessoal &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from dictionary</source>
        <translation>Remover &quot;%1&quot; do dicionário</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; to dictionary</source>
        <translation>Adicionar &quot;%1&quot; ao dicionário</translation>
    </message>
</context>
<context>
    <name>DicoTab</name>
    <message>
        <source>Enter or select a word:</source>
        <translation>Introduza ou selecione uma palavra:</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Adicionar palavra</translation>
    </message>
    <message>
        <source>Edit current word</source>
        <translation>Editar a palavra atual</translation>
    </message>
    <message>
        <source>Delete current word</source>
        <translation>Eliminar a palavra atual</translation>
    </message>
    <message>
        <source>Apply modifications</source>
        <translation>Aplicar alterações</translation>
    </message>
    <message>
        <source>Cancel modifications</source>
        <translation>Cancelar alterações</translation>
    </message>
    <message>
        <source>Import or export word list:</source>
        <translation>Importar ou exportar lista de palavras:</translation>
    </message>
    <message>
        <source>I&amp;mport</source>
        <translation>I&amp;mportar</translation>
    </message>
    <message>
        <source>Import dictionary file</source>
        <translation>Importar ficheiro de dicionário</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>Export dictionary to file</source>
        <translation>Exportar dicionário para ficheiro</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>Importar dicionário</translation>
    </message>
    <message>
        <source>Dict files ( *.txt )</source>
        <translation>Ficheiros de dicionário ( *.txt )</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Não é possível ler o ficheiro %1.</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>O ficheiro %1 já existe. Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>Your file cannot be imported as it includes specific characters.
Please save your file as UTF-8 in a text editor and import it again.</source>
        <translation>Não é possível importar o ficheiro porque contém caracteres não suportados.
Guarde o ficheiro em UTF-8 num editor de texto e importe-o novamente.</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>Exportar dicionário</translation>
    </message>
    <message>
        <source>The dictionary could not be exported to %1.</source>
        <translation>Não foi possível exportar o dicionário para %1.</translation>
    </message>
</context>
<context>
    <name>FloatingMenu</name>
    <message>
        <source>Pen mode</source>
        <translation>Modo de caneta</translation>
    </message>
    <message>
        <source>Pointer mode</source>
        <translation>Modo de ponteiro</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Quit full screen mode</source>
        <translation>Sair do modo de ecrã inteiro</translation>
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
        <translation>Atenção: não é possível encontrar a biblioteca &quot;scrivelwinhook.dll&quot;</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to set mouse hook</source>
        <translation>Atenção: não é possível encontrar a função para definir o hook do rato</translation>
    </message>
    <message>
        <source>Caution: Unable to set system mouse hook</source>
        <translation>Atenção: não é possível definir o hook do rato do sistema</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to unset mouse hook</source>
        <translation>Atenção: não é possível encontrar a função para remover o hook do rato</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Caution: Unable to find the library &quot;uxtheme.dll&quot;</source>
        <translation>Atenção: não é possível encontrar a biblioteca &quot;uxtheme.dll&quot;</translation>
    </message>
</context>
<context>
    <name>InkTab</name>
    <message>
        <source>Delay before clearing the ink</source>
        <translation>Atraso antes de limpar a tinta</translation>
    </message>
    <message>
        <source>Send input &amp;automatically</source>
        <translation>Enviar texto &amp;automaticamente</translation>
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
        <translation>Propriedades da tinta e das cores</translation>
    </message>
    <message>
        <source>Ink &amp;thickness:</source>
        <translation>&amp;Espessura da tinta:</translation>
    </message>
    <message>
        <source>Ink color:</source>
        <translation>Cor da tinta:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Cor de fundo:</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animações</translation>
    </message>
    <message>
        <source>Show sample ink for &amp;gestures</source>
        <translation>Mostrar tinta de exemplo para os &amp;gestos</translation>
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
        <translation>No topo de cada caixa aparece um carácter: escreva esse carácter nessa caixa.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel training</source>
        <translation>Cancelar o treino</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>Suspend training</source>
        <translation>Suspender o treino</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button that moves on to the next set of training characters</extracomment>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Next training character set</source>
        <translation>Conjunto seguinte de caracteres de treino</translation>
    </message>
    <message>
        <source>(Session %1/%2)</source>
        <extracomment>%1 is the number of the session being written, %2 the number of sessions</extracomment>
        <translation>(Sessão %1/%2)</translation>
    </message>
    <message>
        <source>Launch training...</source>
        <translation>Iniciar o treino...</translation>
    </message>
    <message>
        <source>Launch the training process</source>
        <translation>Iniciar o processo de treino</translation>
    </message>
    <message>
        <source>You have written all the text! The training process will now start. Once it is done, %1 will find it easier to read your writing.</source>
        <extracomment>%1 is the product name</extracomment>
        <translation>Escreveu todo o texto! O processo de treino vai começar agora. Quando terminar, o %1 lerá a sua escrita com mais facilidade.</translation>
    </message>
    <message>
        <source>The training is not complete due to an error.</source>
        <translation>O treino não foi concluído devido a um erro.</translation>
    </message>
    <message>
        <source>Your training session was a success! To use your special profile, go to the language selection and choose the language named &quot;Customized&quot;</source>
        <translation>A sessão de treino foi concluída com êxito! Para utilizar o seu perfil, vá à seleção de idioma e escolha o idioma assinalado como &quot;Personalizado&quot;</translation>
    </message>
    <message>
        <source>Your current training session will be suspended.
Restart the training to go on with it.</source>
        <translation>A sessão de treino atual vai ser suspensa.
Reinicie o treino para a continuar.</translation>
    </message>
    <message>
        <source>Your training session could not be saved. Your writing is kept: suspend again or go on with the training.</source>
        <translation>Não foi possível guardar a sessão de treino. A sua escrita foi mantida: suspenda novamente ou continue o treino.</translation>
    </message>
    <message>
        <source>Edit your training file</source>
        <translation>Editar o ficheiro de treino</translation>
    </message>
    <message>
        <source>Please edit your training characters for %1:</source>
        <extracomment>%1 is the name of the language being trained</extracomment>
        <translation>Edite os caracteres de treino para %1:</translation>
    </message>
</context>
<context>
    <name>IsoWritepad</name>
    <message>
        <source>Big/Small Size Box</source>
        <translation>Caixas grandes/pequenas</translation>
    </message>
</context>
<context>
    <name>LanguageTab</name>
    <message>
        <source>Choose your &amp;working languages</source>
        <translation>Escolha os idiomas de &amp;escrita</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Improve your handwriting recognition</source>
        <translation>Melhore o reconhecimento da sua escrita</translation>
    </message>
    <message>
        <source>To start a training, please select a language above.</source>
        <translation>Para iniciar um treino, selecione um idioma acima.</translation>
    </message>
    <message>
        <source>&amp;Start training</source>
        <translation>Inicia&amp;r treino</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>At least one working language must be selected.
Please check one language in the list.</source>
        <translation>Tem de selecionar pelo menos um idioma de escrita.
Assinale um idioma na lista.</translation>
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
        <translation>Chinês</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dinamarquês</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandês</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandês</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grego</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebraico</translation>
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
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>Norueguês Bokmål</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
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
        <translation>Bloco de escrita</translation>
    </message>
    <message>
        <source>Character Pad</source>
        <translation>Bloco de caracteres</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Teclado no ecrã</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Languages...</source>
        <translation>Idiomas...</translation>
    </message>
    <message>
        <source>Dictionary...</source>
        <translation>Dicionário...</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <source>Insert your input in the target application</source>
        <translation>Inserir o texto na aplicação de destino</translation>
    </message>
    <message>
        <source>Edition wizard</source>
        <translation>Assistente de edição</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Miniteclado</translation>
    </message>
    <message>
        <source>Keypad On/Off</source>
        <translation>Ativar/desativar miniteclado</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>Iniciar treino</translation>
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
        <translation>Sair</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Procurar atualizações...</translation>
    </message>
    <message>
        <source>Writing Language</source>
        <translation>Idioma de escrita</translation>
    </message>
    <message>
        <source>Enter full screen mode</source>
        <translation>Entrar no modo de ecrã inteiro</translation>
    </message>
    <message>
        <source>If you stop the training session now, you will lose everything you have written for it. Do you really want to quit and lose all your training text?</source>
        <translation>Se parar a sessão de treino agora, perderá tudo o que escreveu para ela. Pretende mesmo sair e perder todo o texto de treino?</translation>
    </message>
    <message>
        <source>You have already done a training session on this language. Please go back and choose a different language option (choose one that is not marked &quot;Customized&quot;).</source>
        <translation>Já fez uma sessão de treino neste idioma. Volte atrás e escolha outra opção de idioma (uma que não esteja assinalada como &quot;Personalizado&quot;).</translation>
    </message>
    <message>
        <source>You have already done a training session for %1. If you continue, your last training session will be deleted and replaced with this new one. Are you sure you want to do another training session on this language?</source>
        <translation>Já fez uma sessão de treino para %1. Se continuar, a última sessão de treino será eliminada e substituída por esta nova. Tem a certeza de que pretende fazer outra sessão de treino neste idioma?</translation>
    </message>
    <message>
        <source>Do you want to start training for the %1 language?</source>
        <translation>Pretende iniciar o treino para o idioma %1?</translation>
    </message>
    <message>
        <source>Abort training</source>
        <translation>Abandonar o treino</translation>
    </message>
    <message>
        <source>If you quit %1 now, you will lose all the writings you made for the training of the recognition engine. Do you really want to quit, and then loose your writings?</source>
        <translation>Se sair do %1 agora, perderá tudo o que escreveu para o treino do motor de reconhecimento. Pretende mesmo sair e perder o que escreveu?</translation>
    </message>
    <message>
        <source>Your text was not sent: no window takes the keys. It stays on the panel. Click in the window you are writing for, then send it again.</source>
        <translation>O texto não foi enviado: nenhuma janela está a receber as teclas. Fica no painel. Clique na janela para a qual está a escrever e envie-o novamente.</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file %1.</source>
        <translation>Não foi possível abrir a página de ajuda. É o ficheiro %1.</translation>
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
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>BkSp</source>
        <translation>Retroc.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
</context>
<context>
    <name>PanelAccessTab</name>
    <message>
        <source>Panel hiding behaviour</source>
        <translation>Ocultação do painel</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Ocultar</translation>
    </message>
    <message>
        <source>Slide to ri&amp;ght side of the screen</source>
        <translation>Deslizar para o lado di&amp;reito do ecrã</translation>
    </message>
    <message>
        <source>Slide to l&amp;eft side of the screen</source>
        <translation>Deslizar para o lado es&amp;querdo do ecrã</translation>
    </message>
    <message>
        <source>Display &amp;quick access button</source>
        <translation>Mostrar &amp;botão de acesso rápido</translation>
    </message>
    <message>
        <source>&amp;Fade panel when not in use</source>
        <translation>Esb&amp;ater o painel quando não estiver em uso</translation>
    </message>
    <message>
        <source>Show &amp;keypad when writing area is empty</source>
        <translation>Mostrar o &amp;miniteclado quando a área de escrita está vazia</translation>
    </message>
    <message>
        <source>Startup parameter</source>
        <translation>Arranque</translation>
    </message>
    <message>
        <source>Launch %1 on system &amp;startup</source>
        <translation>Iniciar o %1 no arranque do &amp;sistema</translation>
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
        <translation>Ajuda...</translation>
    </message>
    <message>
        <source>&amp;Dictionary</source>
        <translation>&amp;Dicionário</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Idiomas</translation>
    </message>
    <message>
        <source>&amp;Ink</source>
        <translation>&amp;Tinta</translation>
    </message>
    <message>
        <source>&amp;Panel Access</source>
        <translation>Acesso ao &amp;painel</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Calculadora</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be read, so it was left as it is.</source>
        <translation>Não foi possível ler o dicionário pessoal, pelo que ficou como estava.</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be saved.</source>
        <translation>Não foi possível guardar o dicionário pessoal.</translation>
    </message>
</context>
<context>
    <name>ScrivelApp</name>
    <message>
        <source>%1 does not support your operating system environment.
Please check minimum requirements, and note that earlier versions of %1 may be suitable.</source>
        <translation>O %1 não suporta o ambiente do seu sistema operativo.
Verifique os requisitos mínimos; tenha em conta que versões anteriores do %1 poderão ser adequadas.</translation>
    </message>
    <message>
        <source>Problem loading language resource files.
Reinstall %1 or your language packs may solve this problem.</source>
        <translation>Problema ao carregar os ficheiros de recursos de idioma.
Reinstalar o %1 ou os pacotes de idioma poderá resolver este problema.</translation>
    </message>
    <message>
        <source>Resource loading error:
%1</source>
        <translation>Erro ao carregar recursos:
%1</translation>
    </message>
    <message>
        <source>Caution: your settings cannot be saved in &quot;%2&quot;. What you change now will be lost when %1 ends.</source>
        <translation>Atenção: não é possível guardar as definições em &quot;%2&quot;. As alterações que fizer agora perder-se-ão quando o %1 terminar.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read; %1 starts with its default settings.</source>
        <translation>Atenção: não é possível ler o ficheiro de definições; o %1 inicia com as definições predefinidas.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read. It has been kept as &quot;%2&quot;, and %1 starts with its default settings.</source>
        <translation>Atenção: não é possível ler o ficheiro de definições. Foi guardado como &quot;%2&quot; e o %1 inicia com as definições predefinidas.</translation>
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
        <translation>Selecionar esquema padrão</translation>
    </message>
    <message>
        <source>Select math layout</source>
        <translation>Selecionar esquema matemático</translation>
    </message>
</context>
<context>
    <name>SkinReader</name>
    <message>
        <source>The file is not an Scrivel Skin Config version %1 file.</source>
        <translation>O ficheiro não é um ficheiro de configuração de tema Scrivel versão %1.</translation>
    </message>
    <message>
        <source>ScrivelSkin : The value &quot;%1&quot; of the attribute &quot;%2&quot; is out of range (%3 to %4)</source>
        <translation>ScrivelSkin : o valor &quot;%1&quot; do atributo &quot;%2&quot; está fora do intervalo (%3 a %4)</translation>
    </message>
    <message>
        <source>ScrivelSkin : Invalid number of widget for a grid layout cell</source>
        <translation>ScrivelSkin : número de widgets inválido numa célula de grelha</translation>
    </message>
</context>
<context>
    <name>TrainingDialog</name>
    <message>
        <source>Please wait during the training process</source>
        <translation>Aguarde enquanto decorre o treino</translation>
    </message>
    <message>
        <source>Training in progress...</source>
        <translation>Treino em curso...</translation>
    </message>
</context>
<context>
    <name>Writepad</name>
    <message>
        <source>Get more boxes</source>
        <translation>Mais caixas</translation>
    </message>
</context>
</TS>
