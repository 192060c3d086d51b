<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>AboutTab</name>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatisch nach Updates suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane fragt etwa einmal am Tag beim Update-Server nach, ob es eine neuere Version gibt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates automatisch laden und installieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Versionen werden im Hintergrund geladen und geprüft; danach fragt Morvane, ob sie installiert werden sollen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuletzt gesucht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wann Morvane zuletzt nach einer neuen Version gefragt hat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jetzt nach Updates suchen …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fragt sofort beim Update-Server nach einer neuen Version und zeigt, was sich geändert hat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Über</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die neue Sprache gilt nach einem Neustart von Morvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beendet Morvane und öffnet es sofort wieder in der gewählten Sprache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schreib uns bei Fragen oder Problemen eine E-Mail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprache von Morvane – unabhängig von der Sprache deines Computers.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppCondition</name>
    <message>
        <source>Läuft</source>
        <extracomment>App-Bedingung: App ist geöffnet</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <extracomment>App-Bedingung: App ist aktiv/vorne</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <extracomment>App-Bedingung: App läuft, ist aber nicht vorne</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewegt nur, solange eine dieser Apps geöffnet ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewegt nur, wenn eine dieser Apps vorne ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewegt nur, wenn eine dieser Apps läuft, aber nicht vorne ist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppHeaderSection</name>
    <message>
        <source>Hält deinen Computer wach – mit einem Hauch Bewegung.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoStopMode</name>
    <message>
        <source>Um Uhrzeit</source>
        <extracomment>Auto-Stopp zu einer festen Uhrzeit</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach Dauer</source>
        <extracomment>Auto-Stopp nach einer Zeitspanne</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jede Sitzung endet spätestens zur gewählten Uhrzeit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jede Sitzung endet nach der gewählten Dauer, gezählt ab dem Einschalten.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutomationTab</name>
    <message>
        <source>URL in die Zwischenablage kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL-Befehle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Befehl in die Zwischenablage kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Befehle &amp; Automatisierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D-Bus-Schnittstelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einschalten, Ausschalten, Umschalten und Status über den Sitzungsbus – zum Beispiel für 30 Minuten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop-Aktionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„Starten“, „Ausschalten“ und „Umschalten“ stehen im Kontextmenü von Morvane in deinem Anwendungsmenü oder Dock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter für Arbeitsphasen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetFocusFilter mit true zu Beginn einer Arbeitsphase und mit false an ihrem Ende aufrufen: Morvane läuft so lange mit, wenn es nicht schon lief.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für Skripte, Anwendungsstarter oder das Terminal (xdg-open &quot;…&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Die Datei %1 lässt sich nicht löschen.</source>
        <extracomment>Why launch at login could not be switched off; %1 is a file path</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Ordner %1 lässt sich nicht anlegen.</source>
        <extracomment>Why launch at login could not be switched on; %1 is a folder path</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Allgemein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei der Anmeldung starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Start sofort einschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane ist nach dem Start direkt aktiv, statt erst auf deinen Klick zu warten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feierabend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uhrzeit für den Schnellstart „Feierabend“ im Popover und im Rechtsklick-Menü.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tastenkürzel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Globales Tastenkürzel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schaltet Morvane per Tastenkombination ein und aus – egal, welche App gerade vorne ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kürzel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechtigungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erneut prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlauf, Sprache und „Bei der Anmeldung starten“ bleiben dabei erhalten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stellt Bewegung, Zeitplan, Regeln, Leiste und Tastenkürzel wieder auf die Standardwerte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Einstellungen zurücksetzen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewegung, Zeitplan, Regeln, Leiste und Tastenkürzel bekommen wieder die Standardwerte. Das lässt sich nicht rückgängig machen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane startet automatisch, wenn du dich an deinem Computer anmeldest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schaltet Morvane aus jeder App heraus ein und aus. Mindestens Ctrl, Super oder Alt verwenden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane bewegt den Zeiger über die XTest-Erweiterung des X-Servers. Unter Wayland gibt es sie nur in einer X11-Sitzung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingaben über XTest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorhanden – alles bereit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht vorhanden – Bewegungen sind blockiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prüft erneut, ob der X-Server die XTest-Erweiterung anbietet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>Globales Tastenkürzel zum Ein- und Ausschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane beenden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeroCard</name>
    <message>
        <source>Schnellstart: Morvane für eine feste Zeit einschalten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HotKeyCenter</name>
    <message>
        <source>Leertaste</source>
        <extracomment>Name der Leertaste im Tastenkürzel</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstallLocation</name>
    <message>
        <source>Trotzdem hier starten</source>
        <extracomment>Knopf im Hinweis beim Start außerhalb eines Installationsordners</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane läuft nicht aus einem Installationsordner</source>
        <extracomment>Hinweis beim Start außerhalb eines Installationsordners</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane läuft gerade aus %1. Installier es bitte nach %2 (zum Beispiel mit „make install“) und starte es von dort – sonst findet der Start bei der Anmeldung es nicht mehr, sobald es hier verschwindet.</source>
        <extracomment>Hinweis beim Start außerhalb eines Installationsordners; %1: Ordner, aus dem Morvane gerade läuft; %2: Installationsordner (meist ~/.local/bin)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordner %1 öffnen und beenden</source>
        <extracomment>Knopf im Hinweis beim Start außerhalb eines Installationsordners; %1: Installationsordner</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Intents</name>
    <message>
        <source>Morvane ist aus.</source>
        <extracomment>Answer of the stop action</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane hält deinen Computer wach.</source>
        <extracomment>Answer of the start action without a time limit</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Morvane hält deinen Computer %n Minuten lang wach.</source>
        <extracomment>Answer of the start action with a duration in minutes</extracomment>
        <translation>
            <numerusform>Morvane hält deinen Computer %n Minute lang wach.</numerusform>
            <numerusform>Morvane hält deinen Computer %n Minuten lang wach.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>Systemsprache</source>
        <extracomment>Sprachauswahl: Sprache des Systems verwenden</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginItem</name>
    <message>
        <source>Kein Autostart verfügbar.</source>
        <extracomment>Why launch at login could not be changed: the desktop offers no autostart</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBarTab</name>
    <message>
        <source>Dieses Symbol in der Leiste verwenden. Aktiv wird die gefüllte Variante gezeigt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechtsklick auf das Symbol öffnet den Schnellstart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol</source>
        <extracomment>Symbol (Icon) in der Leiste auswählen</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restzeit neben dem Symbol anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Läuft ein Timer oder Auto-Stopp, steht die verbleibende Zeit direkt in der Leiste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol bewegt sich, solange Morvane arbeitet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Symbol in der Leiste wiegt sich sanft hin und her, solange Morvane aktiv wach hält.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MotionTab</name>
    <message>
        <source>Start nach</source>
        <extracomment>Zeile im Tab Bewegung: Wartezeit ohne Eingabe, bevor Morvane beginnt</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So lange darfst du nichts tun, bevor Morvane übernimmt.</source>
        <extracomment>Tooltip der Zeile „Start nach“</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewegung alle</source>
        <extracomment>Zeile im Tab Bewegung: Abstand zwischen zwei Bewegungen</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand zwischen zwei Bewegungen, solange du inaktiv bist.</source>
        <extracomment>Tooltip der Zeile „Bewegung alle“</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <extracomment>Zeile im Tab Bewegung: wie weit sich der Zeiger bewegt</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wie weit sich der Zeiger im Modus „Natürlich“ bewegt.</source>
        <extracomment>Tooltip der Zeile „Radius“</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone</source>
        <extracomment>Zeile im Tab Bewegung: Bereich des Bildschirms, auf den die Bewegungen begrenzt sind</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begrenzt die Bewegungen auf einen Bereich deines Bildschirms – so landen auch Klicks nur dort, wo sie nichts auslösen.</source>
        <extracomment>Tooltip der Zeile „Zone“</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildschirm abdunkeln und den erlaubten Bereich mit der Maus aufziehen. Esc bricht ab.</source>
        <extracomment>Tooltip des Knopfs, der die Zone festlegt oder ändert</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Bildschirm dieser Zone ist nicht angeschlossen – Morvane bewegt so lange ohne Zone.</source>
        <extracomment>Warnung unter der Zonenzeile, wenn der Bildschirm der Zone fehlt</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <extracomment>Knopf: blendet die gespeicherte Zone kurz auf dem Bildschirm ein</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendet die Zone kurz auf dem Bildschirm ein.</source>
        <extracomment>Tooltip des Knopfs „Anzeigen“</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menschlich variieren</source>
        <extracomment>Zeile im Tab Bewegung: Bewegungen zufällig variieren</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unregelmäßiger Rhythmus, wechselndes Tempo, leichtes Zittern und gelegentliches Überschießen – wirkt nicht maschinell.</source>
        <extracomment>Tooltip der Zeile „Menschlich variieren“</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zusätzliche Aktionen</source>
        <extracomment>Überschrift der Karte mit Klicks, Scrollen und Tastendruck nach jeder Bewegung</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional nach jeder Bewegung – manche Apps werten nur Klicks, Scrollen oder Tastendrücke als Aktivität.</source>
        <extracomment>Tooltip der Überschrift „Zusätzliche Aktionen“</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klicks</source>
        <extracomment>Zeile im Tab Bewegung: Anzahl der Mausklicks nach jeder Bewegung</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klickt nach jeder Bewegung dort, wo der Zeiger steht.</source>
        <extracomment>Tooltip der Zeile „Klicks“</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit welcher Maustaste geklickt wird.</source>
        <extracomment>Tooltip der Auswahl der Maustaste</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrollen</source>
        <extracomment>Zeile im Tab Bewegung: ein kleines Stück scrollen nach jeder Bewegung</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrollt nach jeder Bewegung ein kleines Stück.</source>
        <extracomment>Tooltip der Zeile „Scrollen“</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taste drücken</source>
        <extracomment>Zeile im Tab Bewegung: eine harmlose Taste nach jeder Bewegung drücken</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drückt nach jeder Bewegung eine harmlose Taste.</source>
        <extracomment>Tooltip der Zeile „Taste drücken“</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taste</source>
        <extracomment>Beschriftung der Tastenauswahl (nur für Bildschirmleser sichtbar)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klicks landen genau dort, wo der Zeiger gerade steht.</source>
        <extracomment>Warnung, solange nach jeder Bewegung geklickt wird</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welche Taste gedrückt wird. Shift, Ctrl und Alt lösen allein nichts aus; F16, F18 und F19 sind auf den meisten Computern unbelegt.</source>
        <extracomment>Tooltip der Tastenauswahl</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MouseButtonChoice</name>
    <message>
        <source>Links</source>
        <extracomment>Maustaste</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechts</source>
        <extracomment>Maustaste</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitte</source>
        <extracomment>Maustaste</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MovementMode</name>
    <message>
        <source>Natürlich</source>
        <extracomment>Bewegungsmodus: sichtbare, weiche Mausbewegung</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leise</source>
        <extracomment>Bewegungsmodus: unsichtbar, Zeiger bewegt sich nicht</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sichtbare Bahnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeiger bleibt still</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Zeiger gleitet sichtbar in weichen Bahnen über den Bildschirm – wie von Hand bewegt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Zeiger bleibt praktisch stehen. Morvane meldet dem System nur Aktivität – ideal beim Lesen oder Präsentieren.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MovementRange</name>
    <message>
        <source>Klein</source>
        <extracomment>Bewegungsradius</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mittel</source>
        <extracomment>Bewegungsradius</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voll</source>
        <extracomment>Bewegungsradius: ganzer Bildschirm</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kleine Bewegungen, höchstens etwa 40 Punkte weit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mittlere Bewegungen, bis etwa 180 Punkte weit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Zeiger kann sich über den ganzen Bildschirm bewegen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PermissionBanner</name>
    <message>
        <source>Synthetische Maus- und Tastatureingaben laufen über die XTest-Erweiterung des X-Servers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XTest-Erweiterung fehlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohne XTest kann Morvane den Zeiger nicht bewegen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unter Wayland: in einer X11-Sitzung anmelden, dann erneut prüfen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erneut prüfen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopoverTab</name>
    <message>
        <source>Bewegung</source>
        <extracomment>Reiter</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitplan</source>
        <extracomment>Reiter</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regeln</source>
        <extracomment>Reiter</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlauf</source>
        <extracomment>Reiter: Statistik</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewegung: Stil, Tempo, Radius und zusätzliche Aktionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitplan: automatisch ein- und ausschalten, Auto-Stopp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regeln: nur bei bestimmten Apps, Energie und Bildschirmsperre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlauf: Wachzeit, Bewegungen und Serie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RulesTab</name>
    <message>
        <source>Entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur wenn App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane bewegt nur, wenn eine der Apps in der Liste die gewählte Bedingung erfüllt – zum Beispiel nur während Teams läuft.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noch keine Apps – zum Beispiel Teams, Slack oder Zoom hinzufügen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laufende Apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Andere App wählen …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energie &amp; Sperre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wie Morvane mit Ruhezustand, Bildschirmsperre und Akku umgeht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display wach halten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verhindert den Ruhezustand des Displays, solange Morvane aktiv ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause bei Bildschirmsperre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Akku-Schutz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schaltet Morvane im Akkubetrieb unterhalb der Schwelle aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinkt der Akku im Akkubetrieb auf diesen Wert, schaltet sich Morvane aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine gerade geöffnete App wählen oder eine beliebige installierte App hinzufügen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Bewegungen, solange der Bildschirm gesperrt ist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleTab</name>
    <message>
        <source>Zeitplan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schaltet sich zu deinen Zeiten selbst ein und aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu Beginn des Zeitfensters schaltet sich Morvane ein, am Ende wieder aus. Dazwischen kannst du jederzeit selbst schalten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beginn des Zeitfensters. Über die Pfeile änderst du Stunden und Minuten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ende des Zeitfensters. Liegt es vor dem Beginn, läuft das Fenster über Mitternacht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der farbige Bereich zeigt das Zeitfenster über 24 Stunden, der Punkt die aktuelle Uhrzeit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An welchen Tagen der Zeitplan gilt. Klicke einen Tag an, um ihn ein- oder auszuschalten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werktags</source>
        <extracomment>Montag bis Freitag</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Montag bis Freitag auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Täglich</source>
        <extracomment>Alle sieben Wochentage</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle sieben Tage auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Stopp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beendet eine laufende Sitzung von selbst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begrenzt jede Sitzung, egal wie sie gestartet wurde – damit der Computer nicht versehentlich die ganze Nacht wach bleibt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScrollMode</name>
    <message>
        <source>scroll.off</source>
        <extracomment>Scrollen: keine Scrollbewegung (sehr kurz, passt in eine kleine Pille)</extracomment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Hoch</source>
        <extracomment>Scrollrichtung</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runter</source>
        <extracomment>Scrollrichtung</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wechselnd</source>
        <extracomment>Scrollrichtung: abwechselnd hoch und runter</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht scrollen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach jeder Bewegung ein Stück nach oben scrollen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach jeder Bewegung ein Stück nach unten scrollen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abwechselnd hoch und runter – die Ansicht bleibt im Mittel, wo sie ist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Allgemein</source>
        <comment>Einstellungs-Reiter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leiste</source>
        <comment>Einstellungs-Reiter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatisierung</source>
        <comment>Einstellungs-Reiter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Über</source>
        <comment>Einstellungs-Reiter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start, Feierabend, Tastenkürzel und Berechtigungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol, Restzeit und Animation in der Leiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprache, Updates, Version und Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D-Bus, Desktop-Aktionen und URL-Befehle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Noch nie</source>
        <comment>Updates: noch nie nach Updates gesucht</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Morvane – Einstellungen</source>
        <extracomment>Titel des Einstellungsfensters</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Tasten drücken …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klicken und die neue Tastenkombination drücken. Escape bricht ab.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SleepGuard</name>
    <message>
        <source>Morvane hält den Computer wach</source>
        <extracomment>Grund der Sperre gegen den Ruhezustand; die Arbeitsumgebung zeigt ihn neben dem Namen Morvane</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatsTab</name>
    <message>
        <source>Heute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 Tage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wachzeit der letzten sieben Tage einschließlich heute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serie</source>
        <extracomment>Anzahl aufeinanderfolgender aktiver Tage</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufeinanderfolgende Tage mit mindestens einer Minute Wachzeit. Ist heute noch leer, zählt die Serie bis gestern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wachzeit der letzten 7 Tage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahre mit der Maus über einen Balken, um die genaue Wachzeit des Tages zu sehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewegungen heute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sitzungen heute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlauf zurücksetzen …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löscht alle gespeicherten Wachzeiten, Bewegungen und die Serie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamten Verlauf löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wachzeiten, Bewegungen und Serie werden auf null gesetzt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n Tage</source>
        <comment>Anzahl aufeinanderfolgender Tage</comment>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>So lange hat Morvane deinen Computer heute wach gehalten (ohne Pausen).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>URLCommand</name>
    <message>
        <source>Einschalten, ohne Zeitlimit</source>
        <extracomment>Example URL in the automation settings: switch on without a time limit</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für 30 Minuten einschalten (1–1440)</source>
        <extracomment>Example URL in the automation settings: switch on for 30 minutes; the range is 1 to 1440</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bis zu einer Uhrzeit einschalten</source>
        <extracomment>Example URL in the automation settings: switch on until a clock time</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausschalten</source>
        <extracomment>Example URL in the automation settings: switch off</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein- oder ausschalten</source>
        <extracomment>Example URL in the automation settings: switch on or off</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>Die Update-Adresse „%1“ wird nicht verwendet: Updates werden nur über https geladen.</source>
        <extracomment>Shown when the configured update address is not https; %1 is the address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Suche nach Updates ist fehlgeschlagen: %1</source>
        <extracomment>Shown when the update feed could not be fetched; %1 is the network&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Update-Informationen sind ungültig.</source>
        <extracomment>Shown when the update feed is malformed or names an unsafe download.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Update konnte nicht gespeichert werden: %1</source>
        <extracomment>Shown when the update package could not be stored; %1 is the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Update konnte nicht geladen werden: %1</source>
        <extracomment>Shown when the update package could not be downloaded; %1 is the network&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die geladene Datei stimmt nicht mit der veröffentlichten Prüfsumme überein und wurde verworfen.</source>
        <extracomment>Shown when the downloaded update does not match its published checksum.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Softwareupdate</source>
        <extracomment>Title of the updater&apos;s windows</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane ist auf dem neuesten Stand.</source>
        <extracomment>The update check found nothing newer</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 ist die neueste verfügbare Version.</source>
        <extracomment>%1 is the installed version, e.g. 1.0.0</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Update ist ein Fehler aufgetreten.</source>
        <extracomment>Heading of the updater&apos;s error window; the reason follows below it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane %1 ist geladen und bereit zur Installation.</source>
        <extracomment>%1 is the new version, already downloaded and checked</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane %1 ist verfügbar.</source>
        <extracomment>%1 is the new version</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die geprüfte Datei wird an die Paketverwaltung deines Systems übergeben, die vor der Installation nachfragt.</source>
        <extracomment>Below the release notes: what &quot;Installieren&quot; does</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installieren</source>
        <extracomment>Button of the update window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Später</source>
        <extracomment>Button of the update window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Update wird geladen …</source>
        <extracomment>Progress window while the update package downloads</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Update liegt bereit.</source>
        <extracomment>%1 is the path of the downloaded, checked package</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffne %1 mit der Paketverwaltung deines Systems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist kein Schlüssel zum Prüfen von Updates eingerichtet. Lade das Update von der Website.</source>
        <extracomment>Shown when an update would be installed but no key to check it is set up.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Signatur der geladenen Datei ist ungültig. Die Datei wurde verworfen und nicht geöffnet.</source>
        <extracomment>Shown when the downloaded update&apos;s signature does not match the key set up for updates.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist kein Schlüssel zum Prüfen von Updates eingerichtet, daher lädt Morvane dieses Update nicht selbst. Du findest es auf der Website.</source>
        <extracomment>Below the release notes when no key to check update packages is set up</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website öffnen</source>
        <extracomment>Button of the update window when the update is only announced</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeekChart</name>
    <message>
        <source>Noch keine Daten – sobald Morvane läuft, füllt sich der Verlauf.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZonePicker</name>
    <message>
        <source>Ziehe den Bereich auf, in dem sich der Zeiger bewegen darf · Esc bricht ab</source>
        <extracomment>Hinweis über dem abgedunkelten Bildschirm, während der Nutzer die Bewegungszone aufzieht</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>morvane::HeroCardModel</name>
    <message>
        <source>Morvane einschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane ausschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausschalten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>morvane::HeroCardTexts</name>
    <message>
        <source>Bereit</source>
        <extracomment>Status: wartet auf Inaktivität</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wach</source>
        <extracomment>Status: hält den Computer aktiv wach</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernimmt in %1, wenn du nichts tust.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nächste Bewegung in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewegt gerade …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seit dieser Uhrzeit ist Morvane eingeschaltet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bis %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Um diese Uhrzeit schaltet sich Morvane automatisch aus (Timer oder Auto-Stopp).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitplan: In diesem Fenster schaltet sich Morvane selbst ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 heute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So viele Bewegungen hat Morvane heute ausgeführt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane für %1 einschalten. Läuft bereits eine Sitzung, wird nur ihr Ende neu gesetzt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feierabend</source>
        <extracomment>Schnellstart bis zum Arbeitsende</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane bis zum Feierabend um %1 einschalten. Die Uhrzeit legst du in den Einstellungen fest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus</source>
        <comment>Status</comment>
        <extracomment>Titel der Statuskarte: Morvane ist ausgeschaltet (nicht der Schalterwert „Aus“)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dein Computer darf schlafen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>morvane::JiggleEngine</name>
    <message>
        <source>Zeitplan beendet – bis zum nächsten Mal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Stopp erreicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer abgelaufen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestoppt: Akku bei %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausiert</source>
        <extracomment>Status: vorübergehend angehalten</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wartet auf App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Bildschirm ist gesperrt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die App-Bedingung ist gerade nicht erfüllt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbeitsphase beendet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XTest fehlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der X-Server bietet die XTest-Erweiterung nicht an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Computer schläft gerade.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>morvane::MotionTabRules</name>
    <message>
        <source>Ändern …</source>
        <extracomment>Knopf der Zonenzeile, wenn schon eine Zone gespeichert ist</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Festlegen …</source>
        <extracomment>Knopf der Zonenzeile, solange keine Zone gespeichert ist</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>morvane::RulesLogic</name>
    <message>
        <source>Kein Akku erkannt – die Regel greift nur auf Laptops.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Akkubetrieb</source>
        <extracomment>Rechner läuft über den Akku</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lädt</source>
        <comment>Akku wird geladen</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Akku jetzt: %1 · %2</source>
        <extracomment>Akkustand in Prozent und Stromquelle</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unter %1</source>
        <extracomment>Schwelle des Akku-Schutzes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netzteil</source>
        <comment>Computer hängt am Stromnetz</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>morvane::RulesTabModel</name>
    <message>
        <source>Programme (*.desktop)</source>
        <extracomment>Dateiauswahl: nur Programmeinträge</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>morvane::ScheduleTexts</name>
    <message>
        <source>Ganztägig</source>
        <extracomment>Zeitfenster über den ganzen Tag (Beginn gleich Ende)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Über Mitternacht</source>
        <extracomment>Zeitfenster endet erst am nächsten Tag</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stoppt um %1</source>
        <extracomment>Auto-Stopp: Uhrzeit, zu der die Sitzung endet</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dauer wählen</source>
        <extracomment>Auto-Stopp nach einer Dauer, die noch null ist</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stoppt nach
%1</source>
        <extracomment>Auto-Stopp nach einer Dauer; die Dauer steht in der zweiten Zeile</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>morvane::StatusBarController</name>
    <message>
        <source>Morvane aktiv</source>
        <extracomment>Name des Symbols in der Leiste für Bildschirmleser, Morvane eingeschaltet</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane ist aktiv</source>
        <extracomment>Kopfzeile des Schnellmenüs</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane ist aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Läuft bis %1</source>
        <extracomment>Schnellmenü: Uhrzeit, zu der sich Morvane ausschaltet</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <extracomment>Abschnitt des Schnellmenüs</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bis Feierabend (%1)</source>
        <extracomment>Schnellmenü: bis zum Arbeitsende einschalten, mit der Uhrzeit</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohne Zeitlimit</source>
        <extracomment>Schnellmenü: einschalten ohne Ende</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausschalten</source>
        <extracomment>Schnellmenü: Morvane ausschalten</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen …</source>
        <extracomment>Schnellmenü: Einstellungsfenster öffnen</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update auf %1 installieren …</source>
        <extracomment>Schnellmenü: eine gefundene neuere Version installieren</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach Updates suchen …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fragt %1, ob es eine neuere Version gibt, und installiert sie auf Wunsch.</source>
        <extracomment>Tooltip des Update-Eintrags; %1 ist der Name des Update-Servers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane beenden</source>
        <extracomment>Schnellmenü: Programm beenden</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
