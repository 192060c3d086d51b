<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>AboutTab</name>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Automatisch nach Updates suchen</source>
        <translation>Cerca automaticamente aggiornamenti</translation>
    </message>
    <message>
        <source>Morvane fragt etwa einmal am Tag beim Update-Server nach, ob es eine neuere Version gibt.</source>
        <translation>Circa una volta al giorno Morvane chiede al server degli aggiornamenti se c’è una versione più recente.</translation>
    </message>
    <message>
        <source>Updates automatisch laden und installieren</source>
        <translation>Scarica e installa automaticamente gli aggiornamenti</translation>
    </message>
    <message>
        <source>Neue Versionen werden im Hintergrund geladen und geprüft; danach fragt Morvane, ob sie installiert werden sollen.</source>
        <translation>Le nuove versioni vengono scaricate e verificate in background; poi Morvane chiede se installarle.</translation>
    </message>
    <message>
        <source>Zuletzt gesucht</source>
        <translation>Ultimo controllo</translation>
    </message>
    <message>
        <source>Wann Morvane zuletzt nach einer neuen Version gefragt hat.</source>
        <translation>Quando Morvane ha cercato l’ultima volta una nuova versione.</translation>
    </message>
    <message>
        <source>Jetzt nach Updates suchen …</source>
        <translation>Cerca aggiornamenti ora…</translation>
    </message>
    <message>
        <source>Fragt sofort beim Update-Server nach einer neuen Version und zeigt, was sich geändert hat.</source>
        <translation>Chiede subito al server degli aggiornamenti e mostra cosa è cambiato.</translation>
    </message>
    <message>
        <source>Über</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Die neue Sprache gilt nach einem Neustart von Morvane.</source>
        <translation>La nuova lingua si applica dopo il riavvio di Morvane.</translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Beendet Morvane und öffnet es sofort wieder in der gewählten Sprache.</source>
        <translation>Chiude Morvane e lo riapre subito nella lingua scelta.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Supporto</translation>
    </message>
    <message>
        <source>Schreib uns bei Fragen oder Problemen eine E-Mail.</source>
        <translation>Scrivici un’e-mail per domande o problemi.</translation>
    </message>
    <message>
        <source>Sprache von Morvane – unabhängig von der Sprache deines Computers.</source>
        <translation>Lingua di Morvane – indipendente dalla lingua del tuo computer.</translation>
    </message>
</context>
<context>
    <name>AppCondition</name>
    <message>
        <source>Läuft</source>
        <extracomment>App-Bedingung: App ist geöffnet</extracomment>
        <translation>Aperta</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <extracomment>App-Bedingung: App ist aktiv/vorne</extracomment>
        <translation>In primo piano</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <extracomment>App-Bedingung: App läuft, ist aber nicht vorne</extracomment>
        <translation>In background</translation>
    </message>
    <message>
        <source>Bewegt nur, solange eine dieser Apps geöffnet ist.</source>
        <translation>Si muove solo finché una di queste app è aperta.</translation>
    </message>
    <message>
        <source>Bewegt nur, wenn eine dieser Apps vorne ist.</source>
        <translation>Si muove solo quando una di queste app è in primo piano.</translation>
    </message>
    <message>
        <source>Bewegt nur, wenn eine dieser Apps läuft, aber nicht vorne ist.</source>
        <translation>Si muove solo quando una di queste app è aperta, ma non in primo piano.</translation>
    </message>
</context>
<context>
    <name>AppHeaderSection</name>
    <message>
        <source>Hält deinen Computer wach – mit einem Hauch Bewegung.</source>
        <translation>Tiene sveglio il tuo computer con un tocco di movimento.</translation>
    </message>
</context>
<context>
    <name>AutoStopMode</name>
    <message>
        <source>Um Uhrzeit</source>
        <extracomment>Auto-Stopp zu einer festen Uhrzeit</extracomment>
        <translation>A un orario</translation>
    </message>
    <message>
        <source>Nach Dauer</source>
        <extracomment>Auto-Stopp nach einer Zeitspanne</extracomment>
        <translation>Dopo un intervallo</translation>
    </message>
    <message>
        <source>Jede Sitzung endet spätestens zur gewählten Uhrzeit.</source>
        <translation>Ogni sessione termina al più tardi all’orario scelto.</translation>
    </message>
    <message>
        <source>Jede Sitzung endet nach der gewählten Dauer, gezählt ab dem Einschalten.</source>
        <translation>Ogni sessione termina dopo la durata scelta, contata dall’attivazione.</translation>
    </message>
</context>
<context>
    <name>AutomationTab</name>
    <message>
        <source>URL in die Zwischenablage kopieren</source>
        <translation>Copia l’URL negli appunti</translation>
    </message>
    <message>
        <source>URL-Befehle</source>
        <translation>Comandi URL</translation>
    </message>
    <message>
        <source>Befehl in die Zwischenablage kopieren</source>
        <translation>Copia il comando negli appunti</translation>
    </message>
    <message>
        <source>Befehle &amp; Automatisierung</source>
        <translation>Comandi e automazione</translation>
    </message>
    <message>
        <source>D-Bus-Schnittstelle</source>
        <translation>Interfaccia D-Bus</translation>
    </message>
    <message>
        <source>Einschalten, Ausschalten, Umschalten und Status über den Sitzungsbus – zum Beispiel für 30 Minuten:</source>
        <translation>Attiva, disattiva, alterna e stato tramite il bus di sessione – ad esempio per 30 minuti:</translation>
    </message>
    <message>
        <source>Desktop-Aktionen</source>
        <translation>Azioni del desktop</translation>
    </message>
    <message>
        <source>„Starten“, „Ausschalten“ und „Umschalten“ stehen im Kontextmenü von Morvane in deinem Anwendungsmenü oder Dock.</source>
        <translation>«Avvia», «Disattiva» e «Alterna» si trovano nel menu contestuale di Morvane nel menu delle applicazioni o nel dock.</translation>
    </message>
    <message>
        <source>Filter für Arbeitsphasen</source>
        <translation>Filtro per le fasi di lavoro</translation>
    </message>
    <message>
        <source>SetFocusFilter mit true zu Beginn einer Arbeitsphase und mit false an ihrem Ende aufrufen: Morvane läuft so lange mit, wenn es nicht schon lief.</source>
        <translation>Chiama SetFocusFilter con true all’inizio di una fase di lavoro e con false alla fine: Morvane resta attivo per tutto il tempo, se non lo era già.</translation>
    </message>
    <message>
        <source>Für Skripte, Anwendungsstarter oder das Terminal (xdg-open &quot;…&quot;).</source>
        <translation>Per script, launcher di applicazioni o il terminale (xdg-open &quot;…&quot;).</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Die Datei %1 lässt sich nicht löschen.</source>
        <extracomment>Why launch at login could not be switched off; %1 is a file path</extracomment>
        <translation>Impossibile eliminare il file %1.</translation>
    </message>
    <message>
        <source>Der Ordner %1 lässt sich nicht anlegen.</source>
        <extracomment>Why launch at login could not be switched on; %1 is a folder path</extracomment>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
</context>
<context>
    <name>BrandSwitch</name>
    <message>
        <source>Ein</source>
        <translation type="vanished">Sì</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation type="vanished">No</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Allgemein</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>Bei der Anmeldung starten</source>
        <translation>Apri al login</translation>
    </message>
    <message>
        <source>Beim Start sofort einschalten</source>
        <translation>Attiva all’avvio</translation>
    </message>
    <message>
        <source>Morvane ist nach dem Start direkt aktiv, statt erst auf deinen Klick zu warten.</source>
        <translation>Morvane è attivo subito dopo l’avvio, senza aspettare il tuo clic.</translation>
    </message>
    <message>
        <source>Feierabend</source>
        <translation>Fine giornata</translation>
    </message>
    <message>
        <source>Uhrzeit für den Schnellstart „Feierabend“ im Popover und im Rechtsklick-Menü.</source>
        <translation>Orario dell’avvio rapido «Fine giornata» nel popover e nel menu del clic destro.</translation>
    </message>
    <message>
        <source>Tastenkürzel</source>
        <translation>Abbreviazione da tastiera</translation>
    </message>
    <message>
        <source>Globales Tastenkürzel</source>
        <translation>Abbreviazione globale</translation>
    </message>
    <message>
        <source>Schaltet Morvane per Tastenkombination ein und aus – egal, welche App gerade vorne ist.</source>
        <translation>Attiva e disattiva Morvane con una combinazione di tasti, qualunque app sia in primo piano.</translation>
    </message>
    <message>
        <source>Kürzel</source>
        <translation>Abbreviazione</translation>
    </message>
    <message>
        <source>Berechtigungen</source>
        <translation>Autorizzazioni</translation>
    </message>
    <message>
        <source>Erneut prüfen</source>
        <translation>Controlla di nuovo</translation>
    </message>
    <message>
        <source>Verlauf, Sprache und „Bei der Anmeldung starten“ bleiben dabei erhalten.</source>
        <translation>Cronologia, lingua e «Apri al login» vengono mantenuti.</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen …</source>
        <translation>Ripristina impostazioni…</translation>
    </message>
    <message>
        <source>Stellt Bewegung, Zeitplan, Regeln, Leiste und Tastenkürzel wieder auf die Standardwerte.</source>
        <translation>Riporta movimento, orari, regole, pannello e abbreviazione ai valori predefiniti.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurücksetzen?</source>
        <translation>Ripristinare tutte le impostazioni?</translation>
    </message>
    <message>
        <source>Bewegung, Zeitplan, Regeln, Leiste und Tastenkürzel bekommen wieder die Standardwerte. Das lässt sich nicht rückgängig machen.</source>
        <translation>Movimento, orari, regole, pannello e abbreviazione tornano ai valori predefiniti. L’operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Morvane startet automatisch, wenn du dich an deinem Computer anmeldest.</source>
        <translation>Morvane si avvia automaticamente quando accedi al tuo computer.</translation>
    </message>
    <message>
        <source>Schaltet Morvane aus jeder App heraus ein und aus. Mindestens Ctrl, Super oder Alt verwenden.</source>
        <translation>Attiva e disattiva Morvane da qualsiasi app. Usa almeno Ctrl, Super o Alt.</translation>
    </message>
    <message>
        <source>Morvane bewegt den Zeiger über die XTest-Erweiterung des X-Servers. Unter Wayland gibt es sie nur in einer X11-Sitzung.</source>
        <translation>Morvane muove il puntatore tramite l’estensione XTest del server X. Con Wayland è disponibile solo in una sessione X11.</translation>
    </message>
    <message>
        <source>Eingaben über XTest</source>
        <translation>Input tramite XTest</translation>
    </message>
    <message>
        <source>Vorhanden – alles bereit.</source>
        <translation>Disponibile – tutto pronto.</translation>
    </message>
    <message>
        <source>Nicht vorhanden – Bewegungen sind blockiert.</source>
        <translation>Non disponibile – i movimenti sono bloccati.</translation>
    </message>
    <message>
        <source>Prüft erneut, ob der X-Server die XTest-Erweiterung anbietet.</source>
        <translation>Controlla di nuovo se il server X offre l’estensione XTest.</translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>Globales Tastenkürzel zum Ein- und Ausschalten</source>
        <translation>Scorciatoia globale per attivare e disattivare</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Morvane beenden</source>
        <translation>Esci da Morvane</translation>
    </message>
</context>
<context>
    <name>HeroCard</name>
    <message>
        <source>Schnellstart: Morvane für eine feste Zeit einschalten</source>
        <translation>Avvio rapido: attiva Morvane per un tempo fisso</translation>
    </message>
</context>
<context>
    <name>HotKeyCenter</name>
    <message>
        <source>Leertaste</source>
        <extracomment>Name der Leertaste im Tastenkürzel</extracomment>
        <translation>Spazio</translation>
    </message>
</context>
<context>
    <name>InstallLocation</name>
    <message>
        <source>Trotzdem hier starten</source>
        <extracomment>Knopf im Hinweis beim Start außerhalb eines Installationsordners</extracomment>
        <translation>Avvia qui comunque</translation>
    </message>
    <message>
        <source>Morvane läuft nicht aus einem Installationsordner</source>
        <extracomment>Hinweis beim Start außerhalb eines Installationsordners</extracomment>
        <translation>Morvane non è in esecuzione da una cartella di installazione</translation>
    </message>
    <message>
        <source>Morvane läuft gerade aus %1. Installier es bitte nach %2 (zum Beispiel mit „make install“) und starte es von dort – sonst findet der Start bei der Anmeldung es nicht mehr, sobald es hier verschwindet.</source>
        <extracomment>Hinweis beim Start außerhalb eines Installationsordners; %1: Ordner, aus dem Morvane gerade läuft; %2: Installationsordner (meist ~/.local/bin)</extracomment>
        <translation>Morvane è in esecuzione da %1. Installalo in %2 (ad esempio con «make install») e avvialo da lì, altrimenti l’avvio all’accesso non lo troverà più non appena sparisce da qui.</translation>
    </message>
    <message>
        <source>Ordner %1 öffnen und beenden</source>
        <extracomment>Knopf im Hinweis beim Start außerhalb eines Installationsordners; %1: Installationsordner</extracomment>
        <translation>Apri la cartella %1 ed esci</translation>
    </message>
</context>
<context>
    <name>Intents</name>
    <message>
        <source>Morvane ist aus.</source>
        <extracomment>Answer of the stop action</extracomment>
        <translation>Morvane è disattivato.</translation>
    </message>
    <message>
        <source>Morvane hält deinen Computer wach.</source>
        <extracomment>Answer of the start action without a time limit</extracomment>
        <translation>Morvane tiene sveglio il tuo computer.</translation>
    </message>
    <message numerus="yes">
        <source>Morvane hält deinen Computer %n Minuten lang wach.</source>
        <extracomment>Answer of the start action with a duration in minutes</extracomment>
        <translation>
            <numerusform>Morvane tiene sveglio il tuo computer per %n minuto.</numerusform>
            <numerusform>Morvane tiene sveglio il tuo computer per %n minuti.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>Systemsprache</source>
        <extracomment>Sprachauswahl: Sprache des Systems verwenden</extracomment>
        <translation>Lingua di sistema</translation>
    </message>
</context>
<context>
    <name>LoginItem</name>
    <message>
        <source>Kein Autostart verfügbar.</source>
        <extracomment>Why launch at login could not be changed: the desktop offers no autostart</extracomment>
        <translation>Nessun avvio automatico disponibile.</translation>
    </message>
</context>
<context>
    <name>MenuBarTab</name>
    <message>
        <source>Dieses Symbol in der Leiste verwenden. Aktiv wird die gefüllte Variante gezeigt.</source>
        <translation>Usa questa icona nel pannello. Quando è attivo viene mostrata la variante piena.</translation>
    </message>
    <message>
        <source>Leiste</source>
        <translation>Pannello</translation>
    </message>
    <message>
        <source>Rechtsklick auf das Symbol öffnet den Schnellstart.</source>
        <translation>Il clic destro sull’icona apre l’avvio rapido.</translation>
    </message>
    <message>
        <source>Symbol</source>
        <extracomment>Symbol (Icon) in der Leiste auswählen</extracomment>
        <translation>Icona</translation>
    </message>
    <message>
        <source>Restzeit neben dem Symbol anzeigen</source>
        <translation>Mostra il tempo rimanente accanto all’icona</translation>
    </message>
    <message>
        <source>Läuft ein Timer oder Auto-Stopp, steht die verbleibende Zeit direkt in der Leiste.</source>
        <translation>Se è in corso un timer o un arresto automatico, il tempo rimanente appare direttamente nel pannello.</translation>
    </message>
    <message>
        <source>Symbol bewegt sich, solange Morvane arbeitet</source>
        <translation>Anima l’icona mentre Morvane lavora</translation>
    </message>
    <message>
        <source>Das Symbol in der Leiste wiegt sich sanft hin und her, solange Morvane aktiv wach hält.</source>
        <translation>L’icona nel pannello oscilla dolcemente mentre Morvane tiene attivamente sveglio il computer.</translation>
    </message>
</context>
<context>
    <name>MotionTab</name>
    <message>
        <source>Start nach</source>
        <extracomment>Zeile im Tab Bewegung: Wartezeit ohne Eingabe, bevor Morvane beginnt</extracomment>
        <translation>Inizia dopo</translation>
    </message>
    <message>
        <source>So lange darfst du nichts tun, bevor Morvane übernimmt.</source>
        <extracomment>Tooltip der Zeile „Start nach“</extracomment>
        <translation>Quanto puoi restare inattivo prima che subentri Morvane.</translation>
    </message>
    <message>
        <source>Bewegung alle</source>
        <extracomment>Zeile im Tab Bewegung: Abstand zwischen zwei Bewegungen</extracomment>
        <translation>Movimento ogni</translation>
    </message>
    <message>
        <source>Abstand zwischen zwei Bewegungen, solange du inaktiv bist.</source>
        <extracomment>Tooltip der Zeile „Bewegung alle“</extracomment>
        <translation>Intervallo tra due movimenti mentre sei inattivo.</translation>
    </message>
    <message>
        <source>Radius</source>
        <extracomment>Zeile im Tab Bewegung: wie weit sich der Zeiger bewegt</extracomment>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Wie weit sich der Zeiger im Modus „Natürlich“ bewegt.</source>
        <extracomment>Tooltip der Zeile „Radius“</extracomment>
        <translation>Quanto si sposta il puntatore in modalità «Naturale».</translation>
    </message>
    <message>
        <source>Zone</source>
        <extracomment>Zeile im Tab Bewegung: Bereich des Bildschirms, auf den die Bewegungen begrenzt sind</extracomment>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Begrenzt die Bewegungen auf einen Bereich deines Bildschirms – so landen auch Klicks nur dort, wo sie nichts auslösen.</source>
        <extracomment>Tooltip der Zeile „Zone“</extracomment>
        <translation>Limita i movimenti a un’area dello schermo, così anche i clic finiscono solo dove non attivano nulla.</translation>
    </message>
    <message>
        <source>Bildschirm abdunkeln und den erlaubten Bereich mit der Maus aufziehen. Esc bricht ab.</source>
        <extracomment>Tooltip des Knopfs, der die Zone festlegt oder ändert</extracomment>
        <translation>Oscura lo schermo per tracciare con il mouse l’area consentita. Esc annulla.</translation>
    </message>
    <message>
        <source>Der Bildschirm dieser Zone ist nicht angeschlossen – Morvane bewegt so lange ohne Zone.</source>
        <extracomment>Warnung unter der Zonenzeile, wenn der Bildschirm der Zone fehlt</extracomment>
        <translation>Lo schermo di questa zona non è collegato: nel frattempo Morvane si muove senza zona.</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <extracomment>Knopf: blendet die gespeicherte Zone kurz auf dem Bildschirm ein</extracomment>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Blendet die Zone kurz auf dem Bildschirm ein.</source>
        <extracomment>Tooltip des Knopfs „Anzeigen“</extracomment>
        <translation>Mostra brevemente la zona sullo schermo.</translation>
    </message>
    <message>
        <source>Menschlich variieren</source>
        <extracomment>Zeile im Tab Bewegung: Bewegungen zufällig variieren</extracomment>
        <translation>Varia come una persona</translation>
    </message>
    <message>
        <source>Unregelmäßiger Rhythmus, wechselndes Tempo, leichtes Zittern und gelegentliches Überschießen – wirkt nicht maschinell.</source>
        <extracomment>Tooltip der Zeile „Menschlich variieren“</extracomment>
        <translation>Ritmo irregolare, velocità variabile, leggero tremolio e qualche superamento del bersaglio: niente di meccanico.</translation>
    </message>
    <message>
        <source>Zusätzliche Aktionen</source>
        <extracomment>Überschrift der Karte mit Klicks, Scrollen und Tastendruck nach jeder Bewegung</extracomment>
        <translation>Azioni aggiuntive</translation>
    </message>
    <message>
        <source>Optional nach jeder Bewegung – manche Apps werten nur Klicks, Scrollen oder Tastendrücke als Aktivität.</source>
        <extracomment>Tooltip der Überschrift „Zusätzliche Aktionen“</extracomment>
        <translation>Facoltative dopo ogni movimento: alcune app considerano attività solo clic, scorrimento o tasti premuti.</translation>
    </message>
    <message>
        <source>Klicks</source>
        <extracomment>Zeile im Tab Bewegung: Anzahl der Mausklicks nach jeder Bewegung</extracomment>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Klickt nach jeder Bewegung dort, wo der Zeiger steht.</source>
        <extracomment>Tooltip der Zeile „Klicks“</extracomment>
        <translation>Fa clic dove si trova il puntatore dopo ogni movimento.</translation>
    </message>
    <message>
        <source>Mit welcher Maustaste geklickt wird.</source>
        <extracomment>Tooltip der Auswahl der Maustaste</extracomment>
        <translation>Il pulsante del mouse con cui fare clic.</translation>
    </message>
    <message>
        <source>Scrollen</source>
        <extracomment>Zeile im Tab Bewegung: ein kleines Stück scrollen nach jeder Bewegung</extracomment>
        <translation>Scorrimento</translation>
    </message>
    <message>
        <source>Scrollt nach jeder Bewegung ein kleines Stück.</source>
        <extracomment>Tooltip der Zeile „Scrollen“</extracomment>
        <translation>Scorre un po’ dopo ogni movimento.</translation>
    </message>
    <message>
        <source>Taste drücken</source>
        <extracomment>Zeile im Tab Bewegung: eine harmlose Taste nach jeder Bewegung drücken</extracomment>
        <translation>Premi un tasto</translation>
    </message>
    <message>
        <source>Drückt nach jeder Bewegung eine harmlose Taste.</source>
        <extracomment>Tooltip der Zeile „Taste drücken“</extracomment>
        <translation>Preme un tasto innocuo dopo ogni movimento.</translation>
    </message>
    <message>
        <source>Taste</source>
        <extracomment>Beschriftung der Tastenauswahl (nur für Bildschirmleser sichtbar)</extracomment>
        <translation>Tasto</translation>
    </message>
    <message>
        <source>Klicks landen genau dort, wo der Zeiger gerade steht.</source>
        <extracomment>Warnung, solange nach jeder Bewegung geklickt wird</extracomment>
        <translation>I clic finiscono esattamente dove si trova il puntatore.</translation>
    </message>
    <message>
        <source>Welche Taste gedrückt wird. Shift, Ctrl und Alt lösen allein nichts aus; F16, F18 und F19 sind auf den meisten Computern unbelegt.</source>
        <extracomment>Tooltip der Tastenauswahl</extracomment>
        <translation>Il tasto da premere. Shift, Ctrl e Alt da soli non attivano nulla; F16, F18 e F19 non sono assegnati sulla maggior parte dei computer.</translation>
    </message>
</context>
<context>
    <name>MouseButtonChoice</name>
    <message>
        <source>Links</source>
        <extracomment>Maustaste</extracomment>
        <translation>Sinistro</translation>
    </message>
    <message>
        <source>Rechts</source>
        <extracomment>Maustaste</extracomment>
        <translation>Destro</translation>
    </message>
    <message>
        <source>Mitte</source>
        <extracomment>Maustaste</extracomment>
        <translation>Centrale</translation>
    </message>
</context>
<context>
    <name>MovementMode</name>
    <message>
        <source>Natürlich</source>
        <extracomment>Bewegungsmodus: sichtbare, weiche Mausbewegung</extracomment>
        <translation>Naturale</translation>
    </message>
    <message>
        <source>Leise</source>
        <extracomment>Bewegungsmodus: unsichtbar, Zeiger bewegt sich nicht</extracomment>
        <translation>Discreto</translation>
    </message>
    <message>
        <source>Sichtbare Bahnen</source>
        <translation>Traiettorie visibili</translation>
    </message>
    <message>
        <source>Zeiger bleibt still</source>
        <translation>Il puntatore resta fermo</translation>
    </message>
    <message>
        <source>Der Zeiger gleitet sichtbar in weichen Bahnen über den Bildschirm – wie von Hand bewegt.</source>
        <translation>Il puntatore scorre visibilmente sullo schermo con curve morbide, come mosso a mano.</translation>
    </message>
    <message>
        <source>Der Zeiger bleibt praktisch stehen. Morvane meldet dem System nur Aktivität – ideal beim Lesen oder Präsentieren.</source>
        <translation>Il puntatore resta praticamente fermo. Morvane segnala solo attività al sistema: ideale per leggere o presentare.</translation>
    </message>
</context>
<context>
    <name>MovementRange</name>
    <message>
        <source>Klein</source>
        <extracomment>Bewegungsradius</extracomment>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Mittel</source>
        <extracomment>Bewegungsradius</extracomment>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Voll</source>
        <extracomment>Bewegungsradius: ganzer Bildschirm</extracomment>
        <translation>Pieno</translation>
    </message>
    <message>
        <source>Kleine Bewegungen, höchstens etwa 40 Punkte weit.</source>
        <translation>Movimenti piccoli, al massimo circa 40 punti.</translation>
    </message>
    <message>
        <source>Mittlere Bewegungen, bis etwa 180 Punkte weit.</source>
        <translation>Movimenti medi, fino a circa 180 punti.</translation>
    </message>
    <message>
        <source>Der Zeiger kann sich über den ganzen Bildschirm bewegen.</source>
        <translation>Il puntatore può muoversi su tutto lo schermo.</translation>
    </message>
</context>
<context>
    <name>PermissionBanner</name>
    <message>
        <source>Synthetische Maus- und Tastatureingaben laufen über die XTest-Erweiterung des X-Servers.</source>
        <translation>L’input sintetico di mouse e tastiera passa dall’estensione XTest del server X.</translation>
    </message>
    <message>
        <source>XTest-Erweiterung fehlt</source>
        <translation>Estensione XTest assente</translation>
    </message>
    <message>
        <source>Ohne XTest kann Morvane den Zeiger nicht bewegen.</source>
        <translation>Senza XTest, Morvane non può muovere il puntatore.</translation>
    </message>
    <message>
        <source>Unter Wayland: in einer X11-Sitzung anmelden, dann erneut prüfen.</source>
        <translation>Con Wayland: accedi a una sessione X11, poi controlla di nuovo.</translation>
    </message>
    <message>
        <source>Erneut prüfen</source>
        <translation>Controlla di nuovo</translation>
    </message>
</context>
<context>
    <name>PopoverTab</name>
    <message>
        <source>Bewegung</source>
        <extracomment>Reiter</extracomment>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Zeitplan</source>
        <extracomment>Reiter</extracomment>
        <translation>Orari</translation>
    </message>
    <message>
        <source>Regeln</source>
        <extracomment>Reiter</extracomment>
        <translation>Regole</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <extracomment>Reiter: Statistik</extracomment>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Bewegung: Stil, Tempo, Radius und zusätzliche Aktionen</source>
        <translation>Movimento: stile, ritmo, raggio e azioni aggiuntive</translation>
    </message>
    <message>
        <source>Zeitplan: automatisch ein- und ausschalten, Auto-Stopp</source>
        <translation>Orari: attiva e disattiva automaticamente, arresto automatico</translation>
    </message>
    <message>
        <source>Regeln: nur bei bestimmten Apps, Energie und Bildschirmsperre</source>
        <translation>Regole: solo con certe app, energia e blocco schermo</translation>
    </message>
    <message>
        <source>Verlauf: Wachzeit, Bewegungen und Serie</source>
        <translation>Cronologia: tempo di veglia, movimenti e serie</translation>
    </message>
</context>
<context>
    <name>RulesTab</name>
    <message>
        <source>Entfernen</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Nur wenn App</source>
        <translation>Solo se l’app è</translation>
    </message>
    <message>
        <source>Morvane bewegt nur, wenn eine der Apps in der Liste die gewählte Bedingung erfüllt – zum Beispiel nur während Teams läuft.</source>
        <translation>Morvane si muove solo quando una delle app nell’elenco soddisfa la condizione scelta, per esempio solo mentre Teams è aperto.</translation>
    </message>
    <message>
        <source>Noch keine Apps – zum Beispiel Teams, Slack oder Zoom hinzufügen.</source>
        <translation>Ancora nessuna app: aggiungi per esempio Teams, Slack o Zoom.</translation>
    </message>
    <message>
        <source>App hinzufügen</source>
        <translation>Aggiungi app</translation>
    </message>
    <message>
        <source>Laufende Apps</source>
        <translation>App aperte</translation>
    </message>
    <message>
        <source>Andere App wählen …</source>
        <translation>Scegli un’altra app…</translation>
    </message>
    <message>
        <source>Energie &amp; Sperre</source>
        <translation>Energia e blocco</translation>
    </message>
    <message>
        <source>Wie Morvane mit Ruhezustand, Bildschirmsperre und Akku umgeht.</source>
        <translation>Come Morvane gestisce stop, blocco schermo e batteria.</translation>
    </message>
    <message>
        <source>Display wach halten</source>
        <translation>Tieni acceso il display</translation>
    </message>
    <message>
        <source>Verhindert den Ruhezustand des Displays, solange Morvane aktiv ist.</source>
        <translation>Impedisce lo stop del display finché Morvane è attivo.</translation>
    </message>
    <message>
        <source>Pause bei Bildschirmsperre</source>
        <translation>Pausa con schermo bloccato</translation>
    </message>
    <message>
        <source>Akku-Schutz</source>
        <translation>Protezione batteria</translation>
    </message>
    <message>
        <source>Schaltet Morvane im Akkubetrieb unterhalb der Schwelle aus.</source>
        <translation>Disattiva Morvane a batteria sotto la soglia.</translation>
    </message>
    <message>
        <source>Sinkt der Akku im Akkubetrieb auf diesen Wert, schaltet sich Morvane aus.</source>
        <translation>Se a batteria la carica scende a questo valore, Morvane si disattiva.</translation>
    </message>
    <message>
        <source>Eine gerade geöffnete App wählen oder eine beliebige installierte App hinzufügen.</source>
        <translation>Scegli un’app aperta ora o aggiungi un’app installata qualsiasi.</translation>
    </message>
    <message>
        <source>Keine Bewegungen, solange der Bildschirm gesperrt ist.</source>
        <translation>Nessun movimento finché lo schermo è bloccato.</translation>
    </message>
</context>
<context>
    <name>ScheduleTab</name>
    <message>
        <source>Zeitplan</source>
        <translation>Orari</translation>
    </message>
    <message>
        <source>Schaltet sich zu deinen Zeiten selbst ein und aus.</source>
        <translation>Si attiva e disattiva da solo ai tuoi orari.</translation>
    </message>
    <message>
        <source>Zu Beginn des Zeitfensters schaltet sich Morvane ein, am Ende wieder aus. Dazwischen kannst du jederzeit selbst schalten.</source>
        <translation>Morvane si attiva all’inizio della fascia oraria e si disattiva alla fine. Nel frattempo puoi cambiare tu in qualsiasi momento.</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>Dalle</translation>
    </message>
    <message>
        <source>Beginn des Zeitfensters. Über die Pfeile änderst du Stunden und Minuten.</source>
        <translation>Inizio della fascia oraria. Con le frecce modifichi ore e minuti.</translation>
    </message>
    <message>
        <source>Bis</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Ende des Zeitfensters. Liegt es vor dem Beginn, läuft das Fenster über Mitternacht.</source>
        <translation>Fine della fascia oraria. Se è prima dell’inizio, la fascia supera la mezzanotte.</translation>
    </message>
    <message>
        <source>Der farbige Bereich zeigt das Zeitfenster über 24 Stunden, der Punkt die aktuelle Uhrzeit.</source>
        <translation>L’area colorata mostra la fascia oraria sulle 24 ore, il punto l’ora attuale.</translation>
    </message>
    <message>
        <source>An welchen Tagen der Zeitplan gilt. Klicke einen Tag an, um ihn ein- oder auszuschalten.</source>
        <translation>I giorni in cui valgono gli orari. Fai clic su un giorno per attivarlo o disattivarlo.</translation>
    </message>
    <message>
        <source>Werktags</source>
        <extracomment>Montag bis Freitag</extracomment>
        <translation>Feriali</translation>
    </message>
    <message>
        <source>Montag bis Freitag auswählen</source>
        <translation>Seleziona da lunedì a venerdì</translation>
    </message>
    <message>
        <source>Täglich</source>
        <extracomment>Alle sieben Wochentage</extracomment>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Alle sieben Tage auswählen</source>
        <translation>Seleziona tutti e sette i giorni</translation>
    </message>
    <message>
        <source>Auto-Stopp</source>
        <translation>Arresto automatico</translation>
    </message>
    <message>
        <source>Beendet eine laufende Sitzung von selbst.</source>
        <translation>Termina da sé una sessione in corso.</translation>
    </message>
    <message>
        <source>Begrenzt jede Sitzung, egal wie sie gestartet wurde – damit der Computer nicht versehentlich die ganze Nacht wach bleibt.</source>
        <translation>Limita ogni sessione, comunque sia stata avviata, perché il computer non resti sveglio tutta la notte per errore.</translation>
    </message>
</context>
<context>
    <name>ScrollMode</name>
    <message>
        <source>scroll.off</source>
        <extracomment>Scrollen: keine Scrollbewegung (sehr kurz, passt in eine kleine Pille)</extracomment>
        <translation>No</translation>
    </message>
    <message>
        <source>Hoch</source>
        <extracomment>Scrollrichtung</extracomment>
        <translation>Su</translation>
    </message>
    <message>
        <source>Runter</source>
        <extracomment>Scrollrichtung</extracomment>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Wechselnd</source>
        <extracomment>Scrollrichtung: abwechselnd hoch und runter</extracomment>
        <translation>Alternato</translation>
    </message>
    <message>
        <source>Nicht scrollen.</source>
        <translation>Non scorrere.</translation>
    </message>
    <message>
        <source>Nach jeder Bewegung ein Stück nach oben scrollen.</source>
        <translation>Scorri un po’ verso l’alto dopo ogni movimento.</translation>
    </message>
    <message>
        <source>Nach jeder Bewegung ein Stück nach unten scrollen.</source>
        <translation>Scorri un po’ verso il basso dopo ogni movimento.</translation>
    </message>
    <message>
        <source>Abwechselnd hoch und runter – die Ansicht bleibt im Mittel, wo sie ist.</source>
        <translation>Alternando su e giù: in media la vista resta dov’è.</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Allgemein</source>
        <comment>Einstellungs-Reiter</comment>
        <translation>Generali</translation>
    </message>
    <message>
        <source>Leiste</source>
        <comment>Einstellungs-Reiter</comment>
        <translation>Pannello</translation>
    </message>
    <message>
        <source>Automatisierung</source>
        <comment>Einstellungs-Reiter</comment>
        <translation>Automazione</translation>
    </message>
    <message>
        <source>Über</source>
        <comment>Einstellungs-Reiter</comment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Start, Feierabend, Tastenkürzel und Berechtigungen</source>
        <translation>Avvio, fine giornata, abbreviazione e autorizzazioni</translation>
    </message>
    <message>
        <source>Symbol, Restzeit und Animation in der Leiste</source>
        <translation>Icona, tempo rimanente e animazione nel pannello</translation>
    </message>
    <message>
        <source>Sprache, Updates, Version und Website</source>
        <translation>Lingua, aggiornamenti, versione e sito web</translation>
    </message>
    <message>
        <source>D-Bus, Desktop-Aktionen und URL-Befehle</source>
        <translation>D-Bus, azioni del desktop e comandi URL</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Noch nie</source>
        <comment>Updates: noch nie nach Updates gesucht</comment>
        <translation>Mai</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Morvane – Einstellungen</source>
        <extracomment>Titel des Einstellungsfensters</extracomment>
        <translation>Morvane – Impostazioni</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Tasten drücken …</source>
        <translation>Premi i tasti…</translation>
    </message>
    <message>
        <source>Klicken und die neue Tastenkombination drücken. Escape bricht ab.</source>
        <translation>Fai clic e premi la nuova combinazione di tasti. Esc annulla.</translation>
    </message>
</context>
<context>
    <name>SleepGuard</name>
    <message>
        <source>Morvane hält den Computer wach</source>
        <extracomment>Grund der Sperre gegen den Ruhezustand; die Arbeitsumgebung zeigt ihn neben dem Namen Morvane</extracomment>
        <translation>Morvane tiene sveglio il computer</translation>
    </message>
</context>
<context>
    <name>StatsTab</name>
    <message>
        <source>Heute</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>7 Tage</source>
        <translation>7 giorni</translation>
    </message>
    <message>
        <source>Wachzeit der letzten sieben Tage einschließlich heute.</source>
        <translation>Tempo di veglia degli ultimi sette giorni, oggi compreso.</translation>
    </message>
    <message>
        <source>Serie</source>
        <extracomment>Anzahl aufeinanderfolgender aktiver Tage</extracomment>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Aufeinanderfolgende Tage mit mindestens einer Minute Wachzeit. Ist heute noch leer, zählt die Serie bis gestern.</source>
        <translation>Giorni consecutivi con almeno un minuto di veglia. Se oggi è ancora vuoto, la serie conta fino a ieri.</translation>
    </message>
    <message>
        <source>Wachzeit der letzten 7 Tage</source>
        <translation>Tempo di veglia degli ultimi 7 giorni</translation>
    </message>
    <message>
        <source>Fahre mit der Maus über einen Balken, um die genaue Wachzeit des Tages zu sehen.</source>
        <translation>Passa il mouse su una barra per vedere il tempo di veglia esatto del giorno.</translation>
    </message>
    <message>
        <source>Bewegungen heute</source>
        <translation>Movimenti oggi</translation>
    </message>
    <message>
        <source>Sitzungen heute</source>
        <translation>Sessioni oggi</translation>
    </message>
    <message>
        <source>Verlauf zurücksetzen …</source>
        <translation>Azzera cronologia…</translation>
    </message>
    <message>
        <source>Löscht alle gespeicherten Wachzeiten, Bewegungen und die Serie.</source>
        <translation>Elimina tutti i tempi di veglia, i movimenti e la serie salvati.</translation>
    </message>
    <message>
        <source>Gesamten Verlauf löschen?</source>
        <translation>Eliminare tutta la cronologia?</translation>
    </message>
    <message>
        <source>Wachzeiten, Bewegungen und Serie werden auf null gesetzt.</source>
        <translation>Tempi di veglia, movimenti e serie vengono azzerati.</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="vanished">Annulla</translation>
    </message>
    <message numerus="yes">
        <source>%n Tage</source>
        <comment>Anzahl aufeinanderfolgender Tage</comment>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>So lange hat Morvane deinen Computer heute wach gehalten (ohne Pausen).</source>
        <translation>Per quanto tempo oggi Morvane ha tenuto sveglio il tuo computer (pause escluse).</translation>
    </message>
</context>
<context>
    <name>URLCommand</name>
    <message>
        <source>Einschalten, ohne Zeitlimit</source>
        <extracomment>Example URL in the automation settings: switch on without a time limit</extracomment>
        <translation>Attiva, senza limite di tempo</translation>
    </message>
    <message>
        <source>Für 30 Minuten einschalten (1–1440)</source>
        <extracomment>Example URL in the automation settings: switch on for 30 minutes; the range is 1 to 1440</extracomment>
        <translation>Attiva per 30 minuti (1–1440)</translation>
    </message>
    <message>
        <source>Bis zu einer Uhrzeit einschalten</source>
        <extracomment>Example URL in the automation settings: switch on until a clock time</extracomment>
        <translation>Attiva fino a un orario</translation>
    </message>
    <message>
        <source>Ausschalten</source>
        <extracomment>Example URL in the automation settings: switch off</extracomment>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Ein- oder ausschalten</source>
        <extracomment>Example URL in the automation settings: switch on or off</extracomment>
        <translation>Attiva o disattiva</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>Die Update-Adresse „%1“ wird nicht verwendet: Updates werden nur über https geladen.</source>
        <extracomment>Shown when the configured update address is not https; %1 is the address.</extracomment>
        <translation>L’indirizzo di aggiornamento «%1» non viene usato: gli aggiornamenti si scaricano solo tramite https.</translation>
    </message>
    <message>
        <source>Die Suche nach Updates ist fehlgeschlagen: %1</source>
        <extracomment>Shown when the update feed could not be fetched; %1 is the network&apos;s reason.</extracomment>
        <translation>Ricerca aggiornamenti non riuscita: %1</translation>
    </message>
    <message>
        <source>Die Update-Informationen sind ungültig.</source>
        <extracomment>Shown when the update feed is malformed or names an unsafe download.</extracomment>
        <translation>Le informazioni di aggiornamento non sono valide.</translation>
    </message>
    <message>
        <source>Das Update konnte nicht gespeichert werden: %1</source>
        <extracomment>Shown when the update package could not be stored; %1 is the system&apos;s reason.</extracomment>
        <translation>Impossibile salvare l’aggiornamento: %1</translation>
    </message>
    <message>
        <source>Das Update konnte nicht geladen werden: %1</source>
        <extracomment>Shown when the update package could not be downloaded; %1 is the network&apos;s reason.</extracomment>
        <translation>Impossibile scaricare l’aggiornamento: %1</translation>
    </message>
    <message>
        <source>Die geladene Datei stimmt nicht mit der veröffentlichten Prüfsumme überein und wurde verworfen.</source>
        <extracomment>Shown when the downloaded update does not match its published checksum.</extracomment>
        <translation>Il file scaricato non corrisponde al checksum pubblicato ed è stato scartato.</translation>
    </message>
    <message>
        <source>Softwareupdate</source>
        <extracomment>Title of the updater&apos;s windows</extracomment>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>Morvane ist auf dem neuesten Stand.</source>
        <extracomment>The update check found nothing newer</extracomment>
        <translation>Morvane è aggiornato.</translation>
    </message>
    <message>
        <source>Version %1 ist die neueste verfügbare Version.</source>
        <extracomment>%1 is the installed version, e.g. 1.0.0</extracomment>
        <translation>La versione %1 è la più recente disponibile.</translation>
    </message>
    <message>
        <source>Beim Update ist ein Fehler aufgetreten.</source>
        <extracomment>Heading of the updater&apos;s error window; the reason follows below it</extracomment>
        <translation>Si è verificato un errore durante l’aggiornamento.</translation>
    </message>
    <message>
        <source>Morvane %1 ist geladen und bereit zur Installation.</source>
        <extracomment>%1 is the new version, already downloaded and checked</extracomment>
        <translation>Morvane %1 è stato scaricato ed è pronto per l’installazione.</translation>
    </message>
    <message>
        <source>Morvane %1 ist verfügbar.</source>
        <extracomment>%1 is the new version</extracomment>
        <translation>Morvane %1 è disponibile.</translation>
    </message>
    <message>
        <source>Die geprüfte Datei wird an die Paketverwaltung deines Systems übergeben, die vor der Installation nachfragt.</source>
        <extracomment>Below the release notes: what &quot;Installieren&quot; does</extracomment>
        <translation>Il file verificato viene passato al gestore di pacchetti del sistema, che chiede conferma prima dell’installazione.</translation>
    </message>
    <message>
        <source>Installieren</source>
        <extracomment>Button of the update window</extracomment>
        <translation>Installa</translation>
    </message>
    <message>
        <source>Später</source>
        <extracomment>Button of the update window</extracomment>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Das Update wird geladen …</source>
        <extracomment>Progress window while the update package downloads</extracomment>
        <translation>Download dell’aggiornamento…</translation>
    </message>
    <message>
        <source>Das Update liegt bereit.</source>
        <extracomment>%1 is the path of the downloaded, checked package</extracomment>
        <translation>L’aggiornamento è pronto.</translation>
    </message>
    <message>
        <source>Öffne %1 mit der Paketverwaltung deines Systems.</source>
        <translation>Apri %1 con il gestore di pacchetti del sistema.</translation>
    </message>
    <message>
        <source>Es ist kein Schlüssel zum Prüfen von Updates eingerichtet. Lade das Update von der Website.</source>
        <extracomment>Shown when an update would be installed but no key to check it is set up.</extracomment>
        <translation>Non è configurata alcuna chiave per verificare gli aggiornamenti. Scarica l’aggiornamento dal sito web.</translation>
    </message>
    <message>
        <source>Die Signatur der geladenen Datei ist ungültig. Die Datei wurde verworfen und nicht geöffnet.</source>
        <extracomment>Shown when the downloaded update&apos;s signature does not match the key set up for updates.</extracomment>
        <translation>La firma del file scaricato non è valida. Il file è stato scartato e non è stato aperto.</translation>
    </message>
    <message>
        <source>Es ist kein Schlüssel zum Prüfen von Updates eingerichtet, daher lädt Morvane dieses Update nicht selbst. Du findest es auf der Website.</source>
        <extracomment>Below the release notes when no key to check update packages is set up</extracomment>
        <translation>Non è configurata alcuna chiave per verificare gli aggiornamenti, quindi Morvane non scarica da sé questo aggiornamento. Lo trovi sul sito web.</translation>
    </message>
    <message>
        <source>Website öffnen</source>
        <extracomment>Button of the update window when the update is only announced</extracomment>
        <translation>Apri sito web</translation>
    </message>
</context>
<context>
    <name>WeekChart</name>
    <message>
        <source>Noch keine Daten – sobald Morvane läuft, füllt sich der Verlauf.</source>
        <translation>Ancora nessun dato: la cronologia si riempie non appena Morvane è in funzione.</translation>
    </message>
</context>
<context>
    <name>ZonePicker</name>
    <message>
        <source>Ziehe den Bereich auf, in dem sich der Zeiger bewegen darf · Esc bricht ab</source>
        <extracomment>Hinweis über dem abgedunkelten Bildschirm, während der Nutzer die Bewegungszone aufzieht</extracomment>
        <translation>Traccia l’area in cui il puntatore può muoversi · Esc annulla</translation>
    </message>
</context>
<context>
    <name>morvane::HeroCardModel</name>
    <message>
        <source>Morvane einschalten</source>
        <translation>Attiva Morvane</translation>
    </message>
    <message>
        <source>Morvane ausschalten</source>
        <translation>Disattiva Morvane</translation>
    </message>
    <message>
        <source>Einschalten</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Ausschalten</source>
        <translation>Disattiva</translation>
    </message>
</context>
<context>
    <name>morvane::HeroCardTexts</name>
    <message>
        <source>Bereit</source>
        <extracomment>Status: wartet auf Inaktivität</extracomment>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Wach</source>
        <extracomment>Status: hält den Computer aktiv wach</extracomment>
        <translation>Sveglio</translation>
    </message>
    <message>
        <source>Übernimmt in %1, wenn du nichts tust.</source>
        <translation>Subentra tra %1 se non fai nulla.</translation>
    </message>
    <message>
        <source>Nächste Bewegung in %1</source>
        <translation>Prossimo movimento tra %1</translation>
    </message>
    <message>
        <source>Bewegt gerade …</source>
        <translation>In movimento…</translation>
    </message>
    <message>
        <source>seit %1</source>
        <translation>dalle %1</translation>
    </message>
    <message>
        <source>Seit dieser Uhrzeit ist Morvane eingeschaltet.</source>
        <translation>Morvane è attivo da quest’ora.</translation>
    </message>
    <message>
        <source>bis %1</source>
        <translation>fino alle %1</translation>
    </message>
    <message>
        <source>Um diese Uhrzeit schaltet sich Morvane automatisch aus (Timer oder Auto-Stopp).</source>
        <translation>A quest’ora Morvane si disattiva automaticamente (timer o arresto automatico).</translation>
    </message>
    <message>
        <source>Zeitplan: In diesem Fenster schaltet sich Morvane selbst ein.</source>
        <translation>Orari: in questa fascia Morvane si attiva da solo.</translation>
    </message>
    <message>
        <source>%1 heute</source>
        <translation>%1 oggi</translation>
    </message>
    <message>
        <source>So viele Bewegungen hat Morvane heute ausgeführt.</source>
        <translation>Movimenti eseguiti oggi da Morvane.</translation>
    </message>
    <message>
        <source>Morvane für %1 einschalten. Läuft bereits eine Sitzung, wird nur ihr Ende neu gesetzt.</source>
        <translation>Attiva Morvane per %1. Se una sessione è già in corso, ne viene solo reimpostata la fine.</translation>
    </message>
    <message>
        <source>Feierabend</source>
        <extracomment>Schnellstart bis zum Arbeitsende</extracomment>
        <translation>Fine giornata</translation>
    </message>
    <message>
        <source>Morvane bis zum Feierabend um %1 einschalten. Die Uhrzeit legst du in den Einstellungen fest.</source>
        <translation>Attiva Morvane fino a fine giornata alle %1. L’orario si imposta nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Aus</source>
        <comment>Status</comment>
        <extracomment>Titel der Statuskarte: Morvane ist ausgeschaltet (nicht der Schalterwert „Aus“)</extracomment>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Dein Computer darf schlafen.</source>
        <translation>Il tuo computer può andare in stop.</translation>
    </message>
</context>
<context>
    <name>morvane::JiggleEngine</name>
    <message>
        <source>Zeitplan beendet – bis zum nächsten Mal.</source>
        <translation>Orario terminato. Alla prossima!</translation>
    </message>
    <message>
        <source>Auto-Stopp erreicht.</source>
        <translation>Arresto automatico raggiunto.</translation>
    </message>
    <message>
        <source>Timer abgelaufen.</source>
        <translation>Timer scaduto.</translation>
    </message>
    <message>
        <source>Gestoppt: Akku bei %1.</source>
        <translation>Interrotto: batteria al %1.</translation>
    </message>
    <message>
        <source>Pausiert</source>
        <extracomment>Status: vorübergehend angehalten</extracomment>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Wartet auf App</source>
        <translation>In attesa di un’app</translation>
    </message>
    <message>
        <source>Der Bildschirm ist gesperrt.</source>
        <translation>Lo schermo è bloccato.</translation>
    </message>
    <message>
        <source>Die App-Bedingung ist gerade nicht erfüllt.</source>
        <translation>La condizione sull’app al momento non è soddisfatta.</translation>
    </message>
    <message>
        <source>Arbeitsphase beendet.</source>
        <translation>Fase di lavoro terminata.</translation>
    </message>
    <message>
        <source>XTest fehlt</source>
        <translation>XTest assente</translation>
    </message>
    <message>
        <source>Der X-Server bietet die XTest-Erweiterung nicht an.</source>
        <translation>Il server X non offre l’estensione XTest.</translation>
    </message>
    <message>
        <source>Der Computer schläft gerade.</source>
        <translation>Il computer è in stop.</translation>
    </message>
</context>
<context>
    <name>morvane::MotionTabRules</name>
    <message>
        <source>Ändern …</source>
        <extracomment>Knopf der Zonenzeile, wenn schon eine Zone gespeichert ist</extracomment>
        <translation>Modifica…</translation>
    </message>
    <message>
        <source>Festlegen …</source>
        <extracomment>Knopf der Zonenzeile, solange keine Zone gespeichert ist</extracomment>
        <translation>Imposta…</translation>
    </message>
</context>
<context>
    <name>morvane::RulesLogic</name>
    <message>
        <source>Kein Akku erkannt – die Regel greift nur auf Laptops.</source>
        <translation>Nessuna batteria rilevata: la regola vale solo sui portatili.</translation>
    </message>
    <message>
        <source>Akkubetrieb</source>
        <extracomment>Rechner läuft über den Akku</extracomment>
        <translation>A batteria</translation>
    </message>
    <message>
        <source>lädt</source>
        <comment>Akku wird geladen</comment>
        <translation>in carica</translation>
    </message>
    <message>
        <source>Akku jetzt: %1 · %2</source>
        <extracomment>Akkustand in Prozent und Stromquelle</extracomment>
        <translation>Batteria ora: %1 · %2</translation>
    </message>
    <message>
        <source>unter %1</source>
        <extracomment>Schwelle des Akku-Schutzes</extracomment>
        <translation>sotto il %1</translation>
    </message>
    <message>
        <source>Netzteil</source>
        <comment>Computer hängt am Stromnetz</comment>
        <translation>Alimentatore</translation>
    </message>
</context>
<context>
    <name>morvane::RulesTabModel</name>
    <message>
        <source>Programme (*.desktop)</source>
        <extracomment>Dateiauswahl: nur Programmeinträge</extracomment>
        <translation>Applicazioni (*.desktop)</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>morvane::ScheduleTexts</name>
    <message>
        <source>Ganztägig</source>
        <extracomment>Zeitfenster über den ganzen Tag (Beginn gleich Ende)</extracomment>
        <translation>Tutto il giorno</translation>
    </message>
    <message>
        <source>Über Mitternacht</source>
        <extracomment>Zeitfenster endet erst am nächsten Tag</extracomment>
        <translation>Oltre la mezzanotte</translation>
    </message>
    <message>
        <source>Stoppt um %1</source>
        <extracomment>Auto-Stopp: Uhrzeit, zu der die Sitzung endet</extracomment>
        <translation>Si ferma alle %1</translation>
    </message>
    <message>
        <source>Dauer wählen</source>
        <extracomment>Auto-Stopp nach einer Dauer, die noch null ist</extracomment>
        <translation>Scegli durata</translation>
    </message>
    <message>
        <source>Stoppt nach
%1</source>
        <extracomment>Auto-Stopp nach einer Dauer; die Dauer steht in der zweiten Zeile</extracomment>
        <translation>Si ferma dopo
%1</translation>
    </message>
</context>
<context>
    <name>morvane::StatusBarController</name>
    <message>
        <source>Morvane aktiv</source>
        <extracomment>Name des Symbols in der Leiste für Bildschirmleser, Morvane eingeschaltet</extracomment>
        <translation>Morvane attivo</translation>
    </message>
    <message>
        <source>Morvane aus</source>
        <translation>Morvane disattivato</translation>
    </message>
    <message>
        <source>Morvane ist aktiv</source>
        <extracomment>Kopfzeile des Schnellmenüs</extracomment>
        <translation>Morvane è attivo</translation>
    </message>
    <message>
        <source>Morvane ist aus</source>
        <translation>Morvane è disattivato</translation>
    </message>
    <message>
        <source>Läuft bis %1</source>
        <extracomment>Schnellmenü: Uhrzeit, zu der sich Morvane ausschaltet</extracomment>
        <translation>Attivo fino alle %1</translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <extracomment>Abschnitt des Schnellmenüs</extracomment>
        <translation>Avvio rapido</translation>
    </message>
    <message>
        <source>Bis Feierabend (%1)</source>
        <extracomment>Schnellmenü: bis zum Arbeitsende einschalten, mit der Uhrzeit</extracomment>
        <translation>Fino a fine giornata (%1)</translation>
    </message>
    <message>
        <source>Ohne Zeitlimit</source>
        <extracomment>Schnellmenü: einschalten ohne Ende</extracomment>
        <translation>Senza limite di tempo</translation>
    </message>
    <message>
        <source>Ausschalten</source>
        <extracomment>Schnellmenü: Morvane ausschalten</extracomment>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Einstellungen …</source>
        <extracomment>Schnellmenü: Einstellungsfenster öffnen</extracomment>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Update auf %1 installieren …</source>
        <extracomment>Schnellmenü: eine gefundene neuere Version installieren</extracomment>
        <translation>Installa l’aggiornamento a %1…</translation>
    </message>
    <message>
        <source>Nach Updates suchen …</source>
        <translation>Cerca aggiornamenti…</translation>
    </message>
    <message>
        <source>Fragt %1, ob es eine neuere Version gibt, und installiert sie auf Wunsch.</source>
        <extracomment>Tooltip des Update-Eintrags; %1 ist der Name des Update-Servers</extracomment>
        <translation>Chiede a %1 se c’è una versione più recente e, se vuoi, la installa.</translation>
    </message>
    <message>
        <source>Morvane beenden</source>
        <extracomment>Schnellmenü: Programm beenden</extracomment>
        <translation>Esci da Morvane</translation>
    </message>
</context>
</TS>
