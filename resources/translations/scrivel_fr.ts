<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>&lt;li&gt;Check for available updates at&lt;/li&gt;</source>
        <translation>&lt;li&gt;Rechercher les mises à jour disponibles sur&lt;/li&gt;</translation>
    </message>
</context>
<context>
    <name>CalcSolver</name>
    <message>
        <source>Incomplete input</source>
        <translation>Saisie incomplète</translation>
    </message>
    <message>
        <source>Division by zero impossible</source>
        <translation>Division par zéro impossible</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Saisie non valide</translation>
    </message>
    <message>
        <source>Failure to obtain a valid result</source>
        <translation>Impossible d&apos;obtenir un résultat valide</translation>
    </message>
</context>
<context>
    <name>CalculatorTab</name>
    <message>
        <source>Do not calculate and send &amp;formula only as text</source>
        <translation>Ne pas calculer, envoyer seulement la &amp;formule sous forme de texte</translation>
    </message>
    <message>
        <source>Display options</source>
        <translation>Options d&apos;affichage</translation>
    </message>
    <message>
        <source>&amp;Number of decimal places:</source>
        <translation>Nom&amp;bre de décimales :</translation>
    </message>
    <message>
        <source>Send options</source>
        <translation>Options d&apos;envoi</translation>
    </message>
    <message>
        <source>Result &amp;only</source>
        <translation>&amp;Résultat seul</translation>
    </message>
    <message>
        <source>Calculation as spreadsheet &amp;formula</source>
        <translation>Calcul sous f&amp;orme de formule de tableur</translation>
    </message>
    <message>
        <source>Calculation as &amp;HTML</source>
        <translation>Calcul au format &amp;HTML</translation>
    </message>
    <message>
        <source>Calculation as &amp;text</source>
        <translation>Calcul sous forme de &amp;texte</translation>
    </message>
    <message>
        <source>Show sample &amp;ink</source>
        <translation>Afficher un exemple d&apos;&amp;encre</translation>
    </message>
</context>
<context>
    <name>CalculatorWritepad</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>Cursive</source>
        <translation>Écriture cursive</translation>
    </message>
    <message>
        <source>Isolated</source>
        <translation>Caractères isolés</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Apprentissage</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
</context>
<context>
    <name>ConfigRepository</name>
    <message>
        <source>The file is not an Scrivel Config version %1 file.</source>
        <translation>Ce fichier n&apos;est pas un fichier de configuration Scrivel version %1.</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Personnalisé</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>Brazil</source>
        <translation>Brésil</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Chine</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danemark</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Égypte</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlande</translation>
    </message>
    <message>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grèce</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hongrie</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israël</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italie</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japon</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Pays-Bas</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norvège</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Pologne</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Russie</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arabie saoudite</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Corée du Sud</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Espagne</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Suède</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taïwan</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turquie</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Royaume-Uni</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>États-Unis</translation>
    </message>
</context>
<context>
    <name>CursiveDicoIconItem</name>
    <message>
        <source>Your personal dictionary &quot;%1&quot; cannot be read. It is left as it is.</source>
        <translation>Impossible de lire votre dictionnaire personnel « %1 ». Il est laissé tel quel.</translation>
    </message>
    <message>
        <source>Your personal dictionary &quot;%1&quot; could not be saved.</source>
        <translation>Impossible d&apos;enregistrer votre dictionnaire personnel « %1 ».</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from dictionary</source>
        <translation>Retirer « %1 » du dictionnaire</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; to dictionary</source>
        <translation>Ajouter « %1 » au dictionnaire</translation>
    </message>
</context>
<context>
    <name>DicoTab</name>
    <message>
        <source>Enter or select a word:</source>
        <translation>Saisissez ou sélectionnez un mot :</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Ajouter le mot</translation>
    </message>
    <message>
        <source>Edit current word</source>
        <translation>Modifier le mot actuel</translation>
    </message>
    <message>
        <source>Delete current word</source>
        <translation>Supprimer le mot actuel</translation>
    </message>
    <message>
        <source>Apply modifications</source>
        <translation>Appliquer les modifications</translation>
    </message>
    <message>
        <source>Cancel modifications</source>
        <translation>Annuler les modifications</translation>
    </message>
    <message>
        <source>Import or export word list:</source>
        <translation>Importer ou exporter la liste de mots :</translation>
    </message>
    <message>
        <source>I&amp;mport</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Import dictionary file</source>
        <translation>Importer un fichier de dictionnaire</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>Export dictionary to file</source>
        <translation>Exporter le dictionnaire dans un fichier</translation>
    </message>
    <message>
        <source>Import dictionary</source>
        <translation>Importer un dictionnaire</translation>
    </message>
    <message>
        <source>Dict files ( *.txt )</source>
        <translation>Fichiers de dictionnaire ( *.txt )</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Impossible de lire le fichier %1.</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>Le fichier %1 existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Your file cannot be imported as it includes specific characters.
Please save your file as UTF-8 in a text editor and import it again.</source>
        <translation>Impossible d&apos;importer votre fichier, car il contient des caractères spéciaux.
Enregistrez votre fichier en UTF-8 dans un éditeur de texte, puis importez-le à nouveau.</translation>
    </message>
    <message>
        <source>Export dictionary</source>
        <translation>Exporter le dictionnaire</translation>
    </message>
    <message>
        <source>The dictionary could not be exported to %1.</source>
        <translation>Impossible d&apos;exporter le dictionnaire vers %1.</translation>
    </message>
</context>
<context>
    <name>FloatingMenu</name>
    <message>
        <source>Pen mode</source>
        <translation>Mode stylet</translation>
    </message>
    <message>
        <source>Pointer mode</source>
        <translation>Mode pointeur</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Quit full screen mode</source>
        <translation>Quitter le mode plein écran</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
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
        <translation>Attention : bibliothèque « scrivelwinhook.dll » introuvable</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to set mouse hook</source>
        <translation>Attention : fonction d&apos;installation du hook de souris introuvable</translation>
    </message>
    <message>
        <source>Caution: Unable to set system mouse hook</source>
        <translation>Attention : impossible d&apos;installer le hook de souris du système</translation>
    </message>
    <message>
        <source>Caution: Unable to find function to unset mouse hook</source>
        <translation>Attention : fonction de retrait du hook de souris introuvable</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Caution: Unable to find the library &quot;uxtheme.dll&quot;</source>
        <translation>Attention : bibliothèque « uxtheme.dll » introuvable</translation>
    </message>
</context>
<context>
    <name>InkTab</name>
    <message>
        <source>Delay before clearing the ink</source>
        <translation>Délai avant l&apos;effacement de l&apos;encre</translation>
    </message>
    <message>
        <source>Send input &amp;automatically</source>
        <translation>Envoyer la saisie &amp;automatiquement</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Ink and color properties</source>
        <translation>Propriétés de l&apos;encre et des couleurs</translation>
    </message>
    <message>
        <source>Ink &amp;thickness:</source>
        <translation>Épa&amp;isseur de l&apos;encre :</translation>
    </message>
    <message>
        <source>Ink color:</source>
        <translation>Couleur de l&apos;encre :</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Couleur d&apos;arrière-plan :</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animations</translation>
    </message>
    <message>
        <source>Show sample ink for &amp;gestures</source>
        <translation>Afficher un exemple d&apos;encre pour les &amp;gestes</translation>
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
        <translation>Un caractère apparaît en haut de chaque case : écrivez ce caractère dans cette case.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel training</source>
        <translation>Annuler l&apos;apprentissage</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Suspendre</translation>
    </message>
    <message>
        <source>Suspend training</source>
        <translation>Suspendre l&apos;apprentissage</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button that moves on to the next set of training characters</extracomment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Next training character set</source>
        <translation>Série suivante de caractères d&apos;apprentissage</translation>
    </message>
    <message>
        <source>(Session %1/%2)</source>
        <extracomment>%1 is the number of the session being written, %2 the number of sessions</extracomment>
        <translation>(Session %1/%2)</translation>
    </message>
    <message>
        <source>Launch training...</source>
        <translation>Lancer l&apos;apprentissage...</translation>
    </message>
    <message>
        <source>Launch the training process</source>
        <translation>Lancer le processus d&apos;apprentissage</translation>
    </message>
    <message>
        <source>You have written all the text! The training process will now start. Once it is done, %1 will find it easier to read your writing.</source>
        <extracomment>%1 is the product name</extracomment>
        <translation>Vous avez écrit tout le texte ! Le processus d&apos;apprentissage va maintenant démarrer. Une fois terminé, %1 lira plus facilement votre écriture.</translation>
    </message>
    <message>
        <source>The training is not complete due to an error.</source>
        <translation>L&apos;apprentissage n&apos;est pas terminé en raison d&apos;une erreur.</translation>
    </message>
    <message>
        <source>Your training session was a success! To use your special profile, go to the language selection and choose the language named &quot;Customized&quot;</source>
        <translation>Votre session d&apos;apprentissage a réussi ! Pour utiliser votre profil personnel, ouvrez la sélection des langues et choisissez la langue nommée « Personnalisé »</translation>
    </message>
    <message>
        <source>Your current training session will be suspended.
Restart the training to go on with it.</source>
        <translation>Votre session d&apos;apprentissage en cours va être suspendue.
Relancez l&apos;apprentissage pour la poursuivre.</translation>
    </message>
    <message>
        <source>Your training session could not be saved. Your writing is kept: suspend again or go on with the training.</source>
        <translation>Impossible d&apos;enregistrer votre session d&apos;apprentissage. Votre écriture est conservée : suspendez à nouveau ou poursuivez l&apos;apprentissage.</translation>
    </message>
    <message>
        <source>Edit your training file</source>
        <translation>Modifier votre fichier d&apos;apprentissage</translation>
    </message>
    <message>
        <source>Please edit your training characters for %1:</source>
        <extracomment>%1 is the name of the language being trained</extracomment>
        <translation>Modifiez vos caractères d&apos;apprentissage pour %1 :</translation>
    </message>
</context>
<context>
    <name>IsoWritepad</name>
    <message>
        <source>Big/Small Size Box</source>
        <translation>Grandes/petites cases</translation>
    </message>
</context>
<context>
    <name>LanguageTab</name>
    <message>
        <source>Choose your &amp;working languages</source>
        <translation>Choisissez vos langues de &amp;travail</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Improve your handwriting recognition</source>
        <translation>Améliorez la reconnaissance de votre écriture</translation>
    </message>
    <message>
        <source>To start a training, please select a language above.</source>
        <translation>Sélectionnez une langue ci-dessus pour commencer un apprentissage.</translation>
    </message>
    <message>
        <source>&amp;Start training</source>
        <translation>&amp;Démarrer l&apos;apprentissage</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>At least one working language must be selected.
Please check one language in the list.</source>
        <translation>Au moins une langue de travail doit être sélectionnée.
Cochez une langue dans la liste.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danois</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnois</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hongrois</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Norwegian Bokmal</source>
        <translation>Norvégien bokmål</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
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
        <translation>Bloc d&apos;écriture</translation>
    </message>
    <message>
        <source>Character Pad</source>
        <translation>Bloc de caractères</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Clavier virtuel</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Languages...</source>
        <translation>Langues...</translation>
    </message>
    <message>
        <source>Dictionary...</source>
        <translation>Dictionnaire...</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Insert your input in the target application</source>
        <translation>Insérer votre saisie dans l&apos;application cible</translation>
    </message>
    <message>
        <source>Edition wizard</source>
        <translation>Assistant de correction</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Mini-clavier</translation>
    </message>
    <message>
        <source>Keypad On/Off</source>
        <translation>Activer/désactiver le mini-clavier</translation>
    </message>
    <message>
        <source>Start training</source>
        <translation>Démarrer l&apos;apprentissage</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Rechercher des mises à jour...</translation>
    </message>
    <message>
        <source>Writing Language</source>
        <translation>Langue d&apos;écriture</translation>
    </message>
    <message>
        <source>Enter full screen mode</source>
        <translation>Passer en mode plein écran</translation>
    </message>
    <message>
        <source>If you stop the training session now, you will lose everything you have written for it. Do you really want to quit and lose all your training text?</source>
        <translation>Si vous arrêtez la session d&apos;apprentissage maintenant, vous perdrez tout ce que vous avez écrit pour elle. Voulez-vous vraiment quitter et perdre tout votre texte d&apos;apprentissage ?</translation>
    </message>
    <message>
        <source>You have already done a training session on this language. Please go back and choose a different language option (choose one that is not marked &quot;Customized&quot;).</source>
        <translation>Vous avez déjà effectué une session d&apos;apprentissage pour cette langue. Revenez en arrière et choisissez une autre option de langue (une option qui n&apos;est pas marquée « Personnalisé »).</translation>
    </message>
    <message>
        <source>You have already done a training session for %1. If you continue, your last training session will be deleted and replaced with this new one. Are you sure you want to do another training session on this language?</source>
        <translation>Vous avez déjà effectué une session d&apos;apprentissage pour %1. Si vous continuez, votre dernière session d&apos;apprentissage sera supprimée et remplacée par la nouvelle. Voulez-vous vraiment effectuer une autre session d&apos;apprentissage pour cette langue ?</translation>
    </message>
    <message>
        <source>Do you want to start training for the %1 language?</source>
        <translation>Voulez-vous démarrer l&apos;apprentissage pour la langue %1 ?</translation>
    </message>
    <message>
        <source>Abort training</source>
        <translation>Interrompre l&apos;apprentissage</translation>
    </message>
    <message>
        <source>If you quit %1 now, you will lose all the writings you made for the training of the recognition engine. Do you really want to quit, and then loose your writings?</source>
        <translation>Si vous quittez %1 maintenant, vous perdrez tout ce que vous avez écrit pour l&apos;apprentissage du moteur de reconnaissance. Voulez-vous vraiment quitter et perdre votre écriture ?</translation>
    </message>
    <message>
        <source>Your text was not sent: no window takes the keys. It stays on the panel. Click in the window you are writing for, then send it again.</source>
        <translation>Votre texte n&apos;a pas été envoyé : aucune fenêtre ne reçoit les touches. Il reste dans le panneau. Cliquez dans la fenêtre pour laquelle vous écrivez, puis envoyez-le à nouveau.</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file %1.</source>
        <translation>Impossible d&apos;ouvrir la page d&apos;aide. Il s&apos;agit du fichier %1.</translation>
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
        <translation>Espace</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>BkSp</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
</context>
<context>
    <name>PanelAccessTab</name>
    <message>
        <source>Panel hiding behaviour</source>
        <translation>Masquage du panneau</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Masquer</translation>
    </message>
    <message>
        <source>Slide to ri&amp;ght side of the screen</source>
        <translation>Glisser vers le bord &amp;droit de l&apos;écran</translation>
    </message>
    <message>
        <source>Slide to l&amp;eft side of the screen</source>
        <translation>Glisser vers le bord &amp;gauche de l&apos;écran</translation>
    </message>
    <message>
        <source>Display &amp;quick access button</source>
        <translation>Afficher le bouton d&apos;accès &amp;rapide</translation>
    </message>
    <message>
        <source>&amp;Fade panel when not in use</source>
        <translation>&amp;Estomper le panneau inutilisé</translation>
    </message>
    <message>
        <source>Show &amp;keypad when writing area is empty</source>
        <translation>Afficher le mini-cla&amp;vier quand la zone d&apos;écriture est vide</translation>
    </message>
    <message>
        <source>Startup parameter</source>
        <translation>Paramètre de démarrage</translation>
    </message>
    <message>
        <source>Launch %1 on system &amp;startup</source>
        <translation>Lancer %1 au démarrage du &amp;système</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Aide...</translation>
    </message>
    <message>
        <source>&amp;Dictionary</source>
        <translation>Di&amp;ctionnaire</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Langues</translation>
    </message>
    <message>
        <source>&amp;Ink</source>
        <translation>E&amp;ncre</translation>
    </message>
    <message>
        <source>&amp;Panel Access</source>
        <translation>Accès au &amp;panneau</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>Calc&amp;ulatrice</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Inkora Scrivel</source>
        <translation>Inkora Scrivel</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be read, so it was left as it is.</source>
        <translation>Impossible de lire votre dictionnaire personnel ; il a donc été laissé tel quel.</translation>
    </message>
    <message>
        <source>Your personal dictionary could not be saved.</source>
        <translation>Impossible d&apos;enregistrer votre dictionnaire personnel.</translation>
    </message>
</context>
<context>
    <name>ScrivelApp</name>
    <message>
        <source>%1 does not support your operating system environment.
Please check minimum requirements, and note that earlier versions of %1 may be suitable.</source>
        <translation>%1 ne prend pas en charge votre système d&apos;exploitation.
Vérifiez la configuration minimale requise ; des versions antérieures de %1 peuvent convenir.</translation>
    </message>
    <message>
        <source>Problem loading language resource files.
Reinstall %1 or your language packs may solve this problem.</source>
        <translation>Problème de chargement des fichiers de ressources linguistiques.
Réinstaller %1 ou vos modules linguistiques peut résoudre ce problème.</translation>
    </message>
    <message>
        <source>Resource loading error:
%1</source>
        <translation>Erreur de chargement des ressources :
%1</translation>
    </message>
    <message>
        <source>Caution: your settings cannot be saved in &quot;%2&quot;. What you change now will be lost when %1 ends.</source>
        <translation>Attention : impossible d&apos;enregistrer vos paramètres dans « %2 ». Les modifications que vous faites maintenant seront perdues à la fermeture de %1.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read; %1 starts with its default settings.</source>
        <translation>Attention : impossible de lire votre fichier de paramètres ; %1 démarre avec ses paramètres par défaut.</translation>
    </message>
    <message>
        <source>Caution: your settings file cannot be read. It has been kept as &quot;%2&quot;, and %1 starts with its default settings.</source>
        <translation>Attention : impossible de lire votre fichier de paramètres. Il a été conservé sous « %2 » et %1 démarre avec ses paramètres par défaut.</translation>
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
        <translation>Choisir la disposition standard</translation>
    </message>
    <message>
        <source>Select math layout</source>
        <translation>Choisir la disposition mathématique</translation>
    </message>
</context>
<context>
    <name>SkinReader</name>
    <message>
        <source>The file is not an Scrivel Skin Config version %1 file.</source>
        <translation>Ce fichier n&apos;est pas un fichier de configuration d&apos;apparence Scrivel version %1.</translation>
    </message>
    <message>
        <source>ScrivelSkin : The value &quot;%1&quot; of the attribute &quot;%2&quot; is out of range (%3 to %4)</source>
        <translation>ScrivelSkin : la valeur « %1 » de l&apos;attribut « %2 » est hors limites (%3 à %4)</translation>
    </message>
    <message>
        <source>ScrivelSkin : Invalid number of widget for a grid layout cell</source>
        <translation>ScrivelSkin : nombre de widgets non valide pour une cellule de grille</translation>
    </message>
</context>
<context>
    <name>TrainingDialog</name>
    <message>
        <source>Please wait during the training process</source>
        <translation>Veuillez patienter pendant l&apos;apprentissage</translation>
    </message>
    <message>
        <source>Training in progress...</source>
        <translation>Apprentissage en cours...</translation>
    </message>
</context>
<context>
    <name>Writepad</name>
    <message>
        <source>Get more boxes</source>
        <translation>Plus de cases</translation>
    </message>
</context>
</TS>
