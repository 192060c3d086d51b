<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="de">
<context>
    <name>AboutTab</name>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Automatisch nach Updates suchen</source>
        <translation>Automatisch zoeken naar updates</translation>
    </message>
    <message>
        <source>Morvane fragt etwa einmal am Tag beim Update-Server nach, ob es eine neuere Version gibt.</source>
        <translation>Ongeveer eens per dag vraagt Morvane de updateserver of er een nieuwere versie is.</translation>
    </message>
    <message>
        <source>Updates automatisch laden und installieren</source>
        <translation>Updates automatisch downloaden en installeren</translation>
    </message>
    <message>
        <source>Neue Versionen werden im Hintergrund geladen und geprüft; danach fragt Morvane, ob sie installiert werden sollen.</source>
        <translation>Nieuwe versies worden op de achtergrond gedownload en gecontroleerd; daarna vraagt Morvane of ze geïnstalleerd moeten worden.</translation>
    </message>
    <message>
        <source>Zuletzt gesucht</source>
        <translation>Laatst gezocht</translation>
    </message>
    <message>
        <source>Wann Morvane zuletzt nach einer neuen Version gefragt hat.</source>
        <translation>Wanneer Morvane voor het laatst naar een nieuwe versie heeft gezocht.</translation>
    </message>
    <message>
        <source>Jetzt nach Updates suchen …</source>
        <translation>Nu zoeken naar updates…</translation>
    </message>
    <message>
        <source>Fragt sofort beim Update-Server nach einer neuen Version und zeigt, was sich geändert hat.</source>
        <translation>Vraagt de updateserver direct naar een nieuwe versie en toont wat er is veranderd.</translation>
    </message>
    <message>
        <source>Über</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Die neue Sprache gilt nach einem Neustart von Morvane.</source>
        <translation>De nieuwe taal geldt nadat Morvane opnieuw is gestart.</translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation>Nu opnieuw starten</translation>
    </message>
    <message>
        <source>Beendet Morvane und öffnet es sofort wieder in der gewählten Sprache.</source>
        <translation>Stopt Morvane en opent het meteen weer in de gekozen taal.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Ondersteuning</translation>
    </message>
    <message>
        <source>Schreib uns bei Fragen oder Problemen eine E-Mail.</source>
        <translation>Stuur ons een e-mail bij vragen of problemen.</translation>
    </message>
    <message>
        <source>Sprache von Morvane – unabhängig von der Sprache deines Computers.</source>
        <translation>Taal van Morvane – los van de taal van je computer.</translation>
    </message>
</context>
<context>
    <name>AppCondition</name>
    <message>
        <source>Läuft</source>
        <extracomment>App-Bedingung: App ist geöffnet</extracomment>
        <translation>Geopend</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <extracomment>App-Bedingung: App ist aktiv/vorne</extracomment>
        <translation>Op voorgrond</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <extracomment>App-Bedingung: App läuft, ist aber nicht vorne</extracomment>
        <translation>Op achtergrond</translation>
    </message>
    <message>
        <source>Bewegt nur, solange eine dieser Apps geöffnet ist.</source>
        <translation>Beweegt alleen zolang een van deze apps geopend is.</translation>
    </message>
    <message>
        <source>Bewegt nur, wenn eine dieser Apps vorne ist.</source>
        <translation>Beweegt alleen als een van deze apps op de voorgrond staat.</translation>
    </message>
    <message>
        <source>Bewegt nur, wenn eine dieser Apps läuft, aber nicht vorne ist.</source>
        <translation>Beweegt alleen als een van deze apps geopend is, maar niet op de voorgrond staat.</translation>
    </message>
</context>
<context>
    <name>AppHeaderSection</name>
    <message>
        <source>Hält deinen Computer wach – mit einem Hauch Bewegung.</source>
        <translation>Houdt je computer wakker – met een vleugje beweging.</translation>
    </message>
</context>
<context>
    <name>AutoStopMode</name>
    <message>
        <source>Um Uhrzeit</source>
        <extracomment>Auto-Stopp zu einer festen Uhrzeit</extracomment>
        <translation>Op tijdstip</translation>
    </message>
    <message>
        <source>Nach Dauer</source>
        <extracomment>Auto-Stopp nach einer Zeitspanne</extracomment>
        <translation>Na duur</translation>
    </message>
    <message>
        <source>Jede Sitzung endet spätestens zur gewählten Uhrzeit.</source>
        <translation>Elke sessie eindigt uiterlijk op het gekozen tijdstip.</translation>
    </message>
    <message>
        <source>Jede Sitzung endet nach der gewählten Dauer, gezählt ab dem Einschalten.</source>
        <translation>Elke sessie eindigt na de gekozen duur, gerekend vanaf het inschakelen.</translation>
    </message>
</context>
<context>
    <name>AutomationTab</name>
    <message>
        <source>URL in die Zwischenablage kopieren</source>
        <translation>URL naar klembord kopiëren</translation>
    </message>
    <message>
        <source>URL-Befehle</source>
        <translation>URL-opdrachten</translation>
    </message>
    <message>
        <source>Befehl in die Zwischenablage kopieren</source>
        <translation>Opdracht naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Befehle &amp; Automatisierung</source>
        <translation>Opdrachten en automatisering</translation>
    </message>
    <message>
        <source>D-Bus-Schnittstelle</source>
        <translation>D-Bus-interface</translation>
    </message>
    <message>
        <source>Einschalten, Ausschalten, Umschalten und Status über den Sitzungsbus – zum Beispiel für 30 Minuten:</source>
        <translation>Inschakelen, uitschakelen, omschakelen en status via de sessiebus – bijvoorbeeld voor 30 minuten:</translation>
    </message>
    <message>
        <source>Desktop-Aktionen</source>
        <translation>Bureaubladacties</translation>
    </message>
    <message>
        <source>„Starten“, „Ausschalten“ und „Umschalten“ stehen im Kontextmenü von Morvane in deinem Anwendungsmenü oder Dock.</source>
        <translation>‘Starten’, ‘Uitschakelen’ en ‘Omschakelen’ staan in het contextmenu van Morvane in je programmamenu of dock.</translation>
    </message>
    <message>
        <source>Filter für Arbeitsphasen</source>
        <translation>Filter voor werkfasen</translation>
    </message>
    <message>
        <source>SetFocusFilter mit true zu Beginn einer Arbeitsphase und mit false an ihrem Ende aufrufen: Morvane läuft so lange mit, wenn es nicht schon lief.</source>
        <translation>Roep SetFocusFilter aan met true aan het begin van een werkfase en met false aan het einde: Morvane loopt zo lang mee, als het nog niet liep.</translation>
    </message>
    <message>
        <source>Für Skripte, Anwendungsstarter oder das Terminal (xdg-open &quot;…&quot;).</source>
        <translation>Voor scripts, programmastarters of de terminal (xdg-open &quot;…&quot;).</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Die Datei %1 lässt sich nicht löschen.</source>
        <extracomment>Why launch at login could not be switched off; %1 is a file path</extracomment>
        <translation>Het bestand %1 kan niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Der Ordner %1 lässt sich nicht anlegen.</source>
        <extracomment>Why launch at login could not be switched on; %1 is a folder path</extracomment>
        <translation>De map %1 kan niet worden aangemaakt.</translation>
    </message>
</context>
<context>
    <name>BrandSwitch</name>
    <message>
        <source>Ein</source>
        <translation type="vanished">Aan</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation type="vanished">Uit</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleer</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Allgemein</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Bei der Anmeldung starten</source>
        <translation>Starten bij inloggen</translation>
    </message>
    <message>
        <source>Beim Start sofort einschalten</source>
        <translation>Direct inschakelen bij starten</translation>
    </message>
    <message>
        <source>Morvane ist nach dem Start direkt aktiv, statt erst auf deinen Klick zu warten.</source>
        <translation>Morvane is na het starten meteen actief in plaats van op je klik te wachten.</translation>
    </message>
    <message>
        <source>Feierabend</source>
        <translation>Einde werkdag</translation>
    </message>
    <message>
        <source>Uhrzeit für den Schnellstart „Feierabend“ im Popover und im Rechtsklick-Menü.</source>
        <translation>Tijdstip voor de snelstart ‘Einde werkdag’ in het paneel en het rechtermuisknopmenu.</translation>
    </message>
    <message>
        <source>Tastenkürzel</source>
        <translation>Sneltoets</translation>
    </message>
    <message>
        <source>Globales Tastenkürzel</source>
        <translation>Globale sneltoets</translation>
    </message>
    <message>
        <source>Schaltet Morvane per Tastenkombination ein und aus – egal, welche App gerade vorne ist.</source>
        <translation>Schakelt Morvane met een toetscombinatie in en uit – welke app ook op de voorgrond staat.</translation>
    </message>
    <message>
        <source>Kürzel</source>
        <translation>Sneltoets</translation>
    </message>
    <message>
        <source>Berechtigungen</source>
        <translation>Toestemmingen</translation>
    </message>
    <message>
        <source>Erneut prüfen</source>
        <translation>Opnieuw controleren</translation>
    </message>
    <message>
        <source>Verlauf, Sprache und „Bei der Anmeldung starten“ bleiben dabei erhalten.</source>
        <translation>Geschiedenis, taal en ‘Starten bij inloggen’ blijven behouden.</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen …</source>
        <translation>Instellingen herstellen…</translation>
    </message>
    <message>
        <source>Stellt Bewegung, Zeitplan, Regeln, Leiste und Tastenkürzel wieder auf die Standardwerte.</source>
        <translation>Zet beweging, schema, regels, paneel en sneltoets terug naar de standaardwaarden.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurücksetzen?</source>
        <translation>Alle instellingen herstellen?</translation>
    </message>
    <message>
        <source>Bewegung, Zeitplan, Regeln, Leiste und Tastenkürzel bekommen wieder die Standardwerte. Das lässt sich nicht rückgängig machen.</source>
        <translation>Beweging, schema, regels, paneel en sneltoets krijgen weer de standaardwaarden. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Herstel</translation>
    </message>
    <message>
        <source>Morvane startet automatisch, wenn du dich an deinem Computer anmeldest.</source>
        <translation>Morvane start automatisch wanneer je inlogt op je computer.</translation>
    </message>
    <message>
        <source>Schaltet Morvane aus jeder App heraus ein und aus. Mindestens Ctrl, Super oder Alt verwenden.</source>
        <translation>Schakelt Morvane vanuit elke app in en uit. Gebruik minstens Ctrl, Super of Alt.</translation>
    </message>
    <message>
        <source>Morvane bewegt den Zeiger über die XTest-Erweiterung des X-Servers. Unter Wayland gibt es sie nur in einer X11-Sitzung.</source>
        <translation>Morvane beweegt de aanwijzer via de XTest-extensie van de X-server. Onder Wayland is die er alleen in een X11-sessie.</translation>
    </message>
    <message>
        <source>Eingaben über XTest</source>
        <translation>Invoer via XTest</translation>
    </message>
    <message>
        <source>Vorhanden – alles bereit.</source>
        <translation>Beschikbaar – alles klaar.</translation>
    </message>
    <message>
        <source>Nicht vorhanden – Bewegungen sind blockiert.</source>
        <translation>Niet beschikbaar – bewegingen zijn geblokkeerd.</translation>
    </message>
    <message>
        <source>Prüft erneut, ob der X-Server die XTest-Erweiterung anbietet.</source>
        <translation>Controleert opnieuw of de X-server de XTest-extensie aanbiedt.</translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>Globales Tastenkürzel zum Ein- und Ausschalten</source>
        <translation>Globale sneltoets om in en uit te schakelen</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Morvane beenden</source>
        <translation>Stop Morvane</translation>
    </message>
</context>
<context>
    <name>HeroCard</name>
    <message>
        <source>Schnellstart: Morvane für eine feste Zeit einschalten</source>
        <translation>Snelstart: Morvane voor een vaste tijd inschakelen</translation>
    </message>
</context>
<context>
    <name>HotKeyCenter</name>
    <message>
        <source>Leertaste</source>
        <extracomment>Name der Leertaste im Tastenkürzel</extracomment>
        <translation>Spatie</translation>
    </message>
</context>
<context>
    <name>InstallLocation</name>
    <message>
        <source>Trotzdem hier starten</source>
        <extracomment>Knopf im Hinweis beim Start außerhalb eines Installationsordners</extracomment>
        <translation>Toch hier starten</translation>
    </message>
    <message>
        <source>Morvane läuft nicht aus einem Installationsordner</source>
        <extracomment>Hinweis beim Start außerhalb eines Installationsordners</extracomment>
        <translation>Morvane draait niet vanuit een installatiemap</translation>
    </message>
    <message>
        <source>Morvane läuft gerade aus %1. Installier es bitte nach %2 (zum Beispiel mit „make install“) und starte es von dort – sonst findet der Start bei der Anmeldung es nicht mehr, sobald es hier verschwindet.</source>
        <extracomment>Hinweis beim Start außerhalb eines Installationsordners; %1: Ordner, aus dem Morvane gerade läuft; %2: Installationsordner (meist ~/.local/bin)</extracomment>
        <translation>Morvane draait nu vanuit %1. Installeer het in %2 (bijvoorbeeld met ‘make install’) en start het daarvandaan – anders vindt het starten bij het inloggen het niet meer zodra het hier verdwijnt.</translation>
    </message>
    <message>
        <source>Ordner %1 öffnen und beenden</source>
        <extracomment>Knopf im Hinweis beim Start außerhalb eines Installationsordners; %1: Installationsordner</extracomment>
        <translation>Map %1 openen en stoppen</translation>
    </message>
</context>
<context>
    <name>Intents</name>
    <message>
        <source>Morvane ist aus.</source>
        <extracomment>Answer of the stop action</extracomment>
        <translation>Morvane staat uit.</translation>
    </message>
    <message>
        <source>Morvane hält deinen Computer wach.</source>
        <extracomment>Answer of the start action without a time limit</extracomment>
        <translation>Morvane houdt je computer wakker.</translation>
    </message>
    <message numerus="yes">
        <source>Morvane hält deinen Computer %n Minuten lang wach.</source>
        <extracomment>Answer of the start action with a duration in minutes</extracomment>
        <translation>
            <numerusform>Morvane houdt je computer %n minuut wakker.</numerusform>
            <numerusform>Morvane houdt je computer %n minuten wakker.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>Systemsprache</source>
        <extracomment>Sprachauswahl: Sprache des Systems verwenden</extracomment>
        <translation>Systeemtaal</translation>
    </message>
</context>
<context>
    <name>LoginItem</name>
    <message>
        <source>Kein Autostart verfügbar.</source>
        <extracomment>Why launch at login could not be changed: the desktop offers no autostart</extracomment>
        <translation>Geen automatisch starten beschikbaar.</translation>
    </message>
</context>
<context>
    <name>MenuBarTab</name>
    <message>
        <source>Dieses Symbol in der Leiste verwenden. Aktiv wird die gefüllte Variante gezeigt.</source>
        <translation>Dit symbool in het paneel gebruiken. Wanneer actief wordt de gevulde variant getoond.</translation>
    </message>
    <message>
        <source>Leiste</source>
        <translation>Paneel</translation>
    </message>
    <message>
        <source>Rechtsklick auf das Symbol öffnet den Schnellstart.</source>
        <translation>Klik met de rechtermuisknop op het symbool om de snelstart te openen.</translation>
    </message>
    <message>
        <source>Symbol</source>
        <extracomment>Symbol (Icon) in der Leiste auswählen</extracomment>
        <translation>Symbool</translation>
    </message>
    <message>
        <source>Restzeit neben dem Symbol anzeigen</source>
        <translation>Resterende tijd naast het symbool tonen</translation>
    </message>
    <message>
        <source>Läuft ein Timer oder Auto-Stopp, steht die verbleibende Zeit direkt in der Leiste.</source>
        <translation>Loopt er een timer of automatische stop, dan staat de resterende tijd direct in het paneel.</translation>
    </message>
    <message>
        <source>Symbol bewegt sich, solange Morvane arbeitet</source>
        <translation>Symbool beweegt zolang Morvane werkt</translation>
    </message>
    <message>
        <source>Das Symbol in der Leiste wiegt sich sanft hin und her, solange Morvane aktiv wach hält.</source>
        <translation>Het symbool in het paneel wiegt zachtjes heen en weer zolang Morvane je computer actief wakker houdt.</translation>
    </message>
</context>
<context>
    <name>MotionTab</name>
    <message>
        <source>Start nach</source>
        <extracomment>Zeile im Tab Bewegung: Wartezeit ohne Eingabe, bevor Morvane beginnt</extracomment>
        <translation>Start na</translation>
    </message>
    <message>
        <source>So lange darfst du nichts tun, bevor Morvane übernimmt.</source>
        <extracomment>Tooltip der Zeile „Start nach“</extracomment>
        <translation>Zo lang mag je niets doen voordat Morvane het overneemt.</translation>
    </message>
    <message>
        <source>Bewegung alle</source>
        <extracomment>Zeile im Tab Bewegung: Abstand zwischen zwei Bewegungen</extracomment>
        <translation>Beweging elke</translation>
    </message>
    <message>
        <source>Abstand zwischen zwei Bewegungen, solange du inaktiv bist.</source>
        <extracomment>Tooltip der Zeile „Bewegung alle“</extracomment>
        <translation>Tijd tussen twee bewegingen zolang je inactief bent.</translation>
    </message>
    <message>
        <source>Radius</source>
        <extracomment>Zeile im Tab Bewegung: wie weit sich der Zeiger bewegt</extracomment>
        <translation>Bereik</translation>
    </message>
    <message>
        <source>Wie weit sich der Zeiger im Modus „Natürlich“ bewegt.</source>
        <extracomment>Tooltip der Zeile „Radius“</extracomment>
        <translation>Hoe ver de aanwijzer beweegt in de modus ‘Natuurlijk’.</translation>
    </message>
    <message>
        <source>Zone</source>
        <extracomment>Zeile im Tab Bewegung: Bereich des Bildschirms, auf den die Bewegungen begrenzt sind</extracomment>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Begrenzt die Bewegungen auf einen Bereich deines Bildschirms – so landen auch Klicks nur dort, wo sie nichts auslösen.</source>
        <extracomment>Tooltip der Zeile „Zone“</extracomment>
        <translation>Beperkt de bewegingen tot een deel van je scherm – zo komen ook klikken alleen terecht waar ze niets activeren.</translation>
    </message>
    <message>
        <source>Bildschirm abdunkeln und den erlaubten Bereich mit der Maus aufziehen. Esc bricht ab.</source>
        <extracomment>Tooltip des Knopfs, der die Zone festlegt oder ändert</extracomment>
        <translation>Scherm dimmen en het toegestane gebied met de muis trekken. Esc annuleert.</translation>
    </message>
    <message>
        <source>Der Bildschirm dieser Zone ist nicht angeschlossen – Morvane bewegt so lange ohne Zone.</source>
        <extracomment>Warnung unter der Zonenzeile, wenn der Bildschirm der Zone fehlt</extracomment>
        <translation>Het scherm van deze zone is niet aangesloten – tot die tijd beweegt Morvane zonder zone.</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <extracomment>Knopf: blendet die gespeicherte Zone kurz auf dem Bildschirm ein</extracomment>
        <translation>Toon</translation>
    </message>
    <message>
        <source>Blendet die Zone kurz auf dem Bildschirm ein.</source>
        <extracomment>Tooltip des Knopfs „Anzeigen“</extracomment>
        <translation>Toont de zone even op het scherm.</translation>
    </message>
    <message>
        <source>Menschlich variieren</source>
        <extracomment>Zeile im Tab Bewegung: Bewegungen zufällig variieren</extracomment>
        <translation>Menselijk variëren</translation>
    </message>
    <message>
        <source>Unregelmäßiger Rhythmus, wechselndes Tempo, leichtes Zittern und gelegentliches Überschießen – wirkt nicht maschinell.</source>
        <extracomment>Tooltip der Zeile „Menschlich variieren“</extracomment>
        <translation>Onregelmatig ritme, wisselend tempo, licht trillen en af en toe doorschieten – oogt niet machinaal.</translation>
    </message>
    <message>
        <source>Zusätzliche Aktionen</source>
        <extracomment>Überschrift der Karte mit Klicks, Scrollen und Tastendruck nach jeder Bewegung</extracomment>
        <translation>Extra acties</translation>
    </message>
    <message>
        <source>Optional nach jeder Bewegung – manche Apps werten nur Klicks, Scrollen oder Tastendrücke als Aktivität.</source>
        <extracomment>Tooltip der Überschrift „Zusätzliche Aktionen“</extracomment>
        <translation>Optioneel na elke beweging – sommige apps tellen alleen klikken, scrollen of toetsaanslagen als activiteit.</translation>
    </message>
    <message>
        <source>Klicks</source>
        <extracomment>Zeile im Tab Bewegung: Anzahl der Mausklicks nach jeder Bewegung</extracomment>
        <translation>Klikken</translation>
    </message>
    <message>
        <source>Klickt nach jeder Bewegung dort, wo der Zeiger steht.</source>
        <extracomment>Tooltip der Zeile „Klicks“</extracomment>
        <translation>Klikt na elke beweging waar de aanwijzer staat.</translation>
    </message>
    <message>
        <source>Mit welcher Maustaste geklickt wird.</source>
        <extracomment>Tooltip der Auswahl der Maustaste</extracomment>
        <translation>Met welke muisknop wordt geklikt.</translation>
    </message>
    <message>
        <source>Scrollen</source>
        <extracomment>Zeile im Tab Bewegung: ein kleines Stück scrollen nach jeder Bewegung</extracomment>
        <translation>Scrollen</translation>
    </message>
    <message>
        <source>Scrollt nach jeder Bewegung ein kleines Stück.</source>
        <extracomment>Tooltip der Zeile „Scrollen“</extracomment>
        <translation>Scrolt na elke beweging een klein stukje.</translation>
    </message>
    <message>
        <source>Taste drücken</source>
        <extracomment>Zeile im Tab Bewegung: eine harmlose Taste nach jeder Bewegung drücken</extracomment>
        <translation>Toets indrukken</translation>
    </message>
    <message>
        <source>Drückt nach jeder Bewegung eine harmlose Taste.</source>
        <extracomment>Tooltip der Zeile „Taste drücken“</extracomment>
        <translation>Drukt na elke beweging op een onschuldige toets.</translation>
    </message>
    <message>
        <source>Taste</source>
        <extracomment>Beschriftung der Tastenauswahl (nur für Bildschirmleser sichtbar)</extracomment>
        <translation>Toets</translation>
    </message>
    <message>
        <source>Klicks landen genau dort, wo der Zeiger gerade steht.</source>
        <extracomment>Warnung, solange nach jeder Bewegung geklickt wird</extracomment>
        <translation>Klikken komen precies terecht waar de aanwijzer staat.</translation>
    </message>
    <message>
        <source>Welche Taste gedrückt wird. Shift, Ctrl und Alt lösen allein nichts aus; F16, F18 und F19 sind auf den meisten Computern unbelegt.</source>
        <extracomment>Tooltip der Tastenauswahl</extracomment>
        <translation>Welke toets wordt ingedrukt. Shift, Ctrl en Alt doen op zichzelf niets; F16, F18 en F19 zijn op de meeste computers niet toegewezen.</translation>
    </message>
</context>
<context>
    <name>MouseButtonChoice</name>
    <message>
        <source>Links</source>
        <extracomment>Maustaste</extracomment>
        <translation>Links</translation>
    </message>
    <message>
        <source>Rechts</source>
        <extracomment>Maustaste</extracomment>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Mitte</source>
        <extracomment>Maustaste</extracomment>
        <translation>Midden</translation>
    </message>
</context>
<context>
    <name>MovementMode</name>
    <message>
        <source>Natürlich</source>
        <extracomment>Bewegungsmodus: sichtbare, weiche Mausbewegung</extracomment>
        <translation>Natuurlijk</translation>
    </message>
    <message>
        <source>Leise</source>
        <extracomment>Bewegungsmodus: unsichtbar, Zeiger bewegt sich nicht</extracomment>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Sichtbare Bahnen</source>
        <translation>Zichtbare banen</translation>
    </message>
    <message>
        <source>Zeiger bleibt still</source>
        <translation>Aanwijzer blijft stil</translation>
    </message>
    <message>
        <source>Der Zeiger gleitet sichtbar in weichen Bahnen über den Bildschirm – wie von Hand bewegt.</source>
        <translation>De aanwijzer glijdt zichtbaar in vloeiende banen over het scherm – alsof hij met de hand wordt bewogen.</translation>
    </message>
    <message>
        <source>Der Zeiger bleibt praktisch stehen. Morvane meldet dem System nur Aktivität – ideal beim Lesen oder Präsentieren.</source>
        <translation>De aanwijzer blijft vrijwel stilstaan. Morvane meldt alleen activiteit aan het systeem – ideaal bij lezen of presenteren.</translation>
    </message>
</context>
<context>
    <name>MovementRange</name>
    <message>
        <source>Klein</source>
        <extracomment>Bewegungsradius</extracomment>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Mittel</source>
        <extracomment>Bewegungsradius</extracomment>
        <translation>Middel</translation>
    </message>
    <message>
        <source>Voll</source>
        <extracomment>Bewegungsradius: ganzer Bildschirm</extracomment>
        <translation>Volledig</translation>
    </message>
    <message>
        <source>Kleine Bewegungen, höchstens etwa 40 Punkte weit.</source>
        <translation>Kleine bewegingen, hooguit ongeveer 40 punten ver.</translation>
    </message>
    <message>
        <source>Mittlere Bewegungen, bis etwa 180 Punkte weit.</source>
        <translation>Middelgrote bewegingen, tot ongeveer 180 punten ver.</translation>
    </message>
    <message>
        <source>Der Zeiger kann sich über den ganzen Bildschirm bewegen.</source>
        <translation>De aanwijzer kan over het hele scherm bewegen.</translation>
    </message>
</context>
<context>
    <name>PermissionBanner</name>
    <message>
        <source>Synthetische Maus- und Tastatureingaben laufen über die XTest-Erweiterung des X-Servers.</source>
        <translation>Synthetische muis- en toetsenbordinvoer loopt via de XTest-extensie van de X-server.</translation>
    </message>
    <message>
        <source>XTest-Erweiterung fehlt</source>
        <translation>XTest-extensie ontbreekt</translation>
    </message>
    <message>
        <source>Ohne XTest kann Morvane den Zeiger nicht bewegen.</source>
        <translation>Zonder XTest kan Morvane de aanwijzer niet bewegen.</translation>
    </message>
    <message>
        <source>Unter Wayland: in einer X11-Sitzung anmelden, dann erneut prüfen.</source>
        <translation>Onder Wayland: log in met een X11-sessie en controleer opnieuw.</translation>
    </message>
    <message>
        <source>Erneut prüfen</source>
        <translation>Opnieuw controleren</translation>
    </message>
</context>
<context>
    <name>PopoverTab</name>
    <message>
        <source>Bewegung</source>
        <extracomment>Reiter</extracomment>
        <translation>Beweging</translation>
    </message>
    <message>
        <source>Zeitplan</source>
        <extracomment>Reiter</extracomment>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Regeln</source>
        <extracomment>Reiter</extracomment>
        <translation>Regels</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <extracomment>Reiter: Statistik</extracomment>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Bewegung: Stil, Tempo, Radius und zusätzliche Aktionen</source>
        <translation>Beweging: stijl, tempo, bereik en extra acties</translation>
    </message>
    <message>
        <source>Zeitplan: automatisch ein- und ausschalten, Auto-Stopp</source>
        <translation>Schema: automatisch in- en uitschakelen, automatische stop</translation>
    </message>
    <message>
        <source>Regeln: nur bei bestimmten Apps, Energie und Bildschirmsperre</source>
        <translation>Regels: alleen bij bepaalde apps, energie en schermvergrendeling</translation>
    </message>
    <message>
        <source>Verlauf: Wachzeit, Bewegungen und Serie</source>
        <translation>Geschiedenis: wakkere tijd, bewegingen en reeks</translation>
    </message>
</context>
<context>
    <name>RulesTab</name>
    <message>
        <source>Entfernen</source>
        <translation>Verwijder</translation>
    </message>
    <message>
        <source>Nur wenn App</source>
        <translation>Alleen als app</translation>
    </message>
    <message>
        <source>Morvane bewegt nur, wenn eine der Apps in der Liste die gewählte Bedingung erfüllt – zum Beispiel nur während Teams läuft.</source>
        <translation>Morvane beweegt alleen als een van de apps in de lijst aan de gekozen voorwaarde voldoet – bijvoorbeeld alleen terwijl Teams geopend is.</translation>
    </message>
    <message>
        <source>Noch keine Apps – zum Beispiel Teams, Slack oder Zoom hinzufügen.</source>
        <translation>Nog geen apps – voeg bijvoorbeeld Teams, Slack of Zoom toe.</translation>
    </message>
    <message>
        <source>App hinzufügen</source>
        <translation>Voeg app toe</translation>
    </message>
    <message>
        <source>Laufende Apps</source>
        <translation>Geopende apps</translation>
    </message>
    <message>
        <source>Andere App wählen …</source>
        <translation>Kies een andere app…</translation>
    </message>
    <message>
        <source>Energie &amp; Sperre</source>
        <translation>Energie en vergrendeling</translation>
    </message>
    <message>
        <source>Wie Morvane mit Ruhezustand, Bildschirmsperre und Akku umgeht.</source>
        <translation>Hoe Morvane omgaat met sluimerstand, schermvergrendeling en batterij.</translation>
    </message>
    <message>
        <source>Display wach halten</source>
        <translation>Beeldscherm wakker houden</translation>
    </message>
    <message>
        <source>Verhindert den Ruhezustand des Displays, solange Morvane aktiv ist.</source>
        <translation>Voorkomt dat het beeldscherm gaat sluimeren zolang Morvane actief is.</translation>
    </message>
    <message>
        <source>Pause bei Bildschirmsperre</source>
        <translation>Pauzeer bij schermvergrendeling</translation>
    </message>
    <message>
        <source>Akku-Schutz</source>
        <translation>Batterijbescherming</translation>
    </message>
    <message>
        <source>Schaltet Morvane im Akkubetrieb unterhalb der Schwelle aus.</source>
        <translation>Schakelt Morvane op batterijstroom onder de drempel uit.</translation>
    </message>
    <message>
        <source>Sinkt der Akku im Akkubetrieb auf diesen Wert, schaltet sich Morvane aus.</source>
        <translation>Daalt de batterij op batterijstroom tot deze waarde, dan schakelt Morvane zichzelf uit.</translation>
    </message>
    <message>
        <source>Eine gerade geöffnete App wählen oder eine beliebige installierte App hinzufügen.</source>
        <translation>Kies een app die nu open is, of voeg een geïnstalleerde app toe.</translation>
    </message>
    <message>
        <source>Keine Bewegungen, solange der Bildschirm gesperrt ist.</source>
        <translation>Geen bewegingen zolang het scherm vergrendeld is.</translation>
    </message>
</context>
<context>
    <name>ScheduleTab</name>
    <message>
        <source>Zeitplan</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Schaltet sich zu deinen Zeiten selbst ein und aus.</source>
        <translation>Schakelt zichzelf in en uit op jouw tijden.</translation>
    </message>
    <message>
        <source>Zu Beginn des Zeitfensters schaltet sich Morvane ein, am Ende wieder aus. Dazwischen kannst du jederzeit selbst schalten.</source>
        <translation>Aan het begin van het tijdvak schakelt Morvane in, aan het einde weer uit. Daartussen kun je altijd zelf schakelen.</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>Beginn des Zeitfensters. Über die Pfeile änderst du Stunden und Minuten.</source>
        <translation>Begin van het tijdvak. Met de pijlen wijzig je uren en minuten.</translation>
    </message>
    <message>
        <source>Bis</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>Ende des Zeitfensters. Liegt es vor dem Beginn, läuft das Fenster über Mitternacht.</source>
        <translation>Einde van het tijdvak. Ligt het vóór het begin, dan loopt het tijdvak over middernacht.</translation>
    </message>
    <message>
        <source>Der farbige Bereich zeigt das Zeitfenster über 24 Stunden, der Punkt die aktuelle Uhrzeit.</source>
        <translation>Het gekleurde gebied toont het tijdvak over 24 uur, de stip de huidige tijd.</translation>
    </message>
    <message>
        <source>An welchen Tagen der Zeitplan gilt. Klicke einen Tag an, um ihn ein- oder auszuschalten.</source>
        <translation>Op welke dagen het schema geldt. Klik op een dag om die aan of uit te zetten.</translation>
    </message>
    <message>
        <source>Werktags</source>
        <extracomment>Montag bis Freitag</extracomment>
        <translation>Werkdagen</translation>
    </message>
    <message>
        <source>Montag bis Freitag auswählen</source>
        <translation>Maandag tot en met vrijdag kiezen</translation>
    </message>
    <message>
        <source>Täglich</source>
        <extracomment>Alle sieben Wochentage</extracomment>
        <translation>Dagelijks</translation>
    </message>
    <message>
        <source>Alle sieben Tage auswählen</source>
        <translation>Alle zeven dagen kiezen</translation>
    </message>
    <message>
        <source>Auto-Stopp</source>
        <translation>Automatische stop</translation>
    </message>
    <message>
        <source>Beendet eine laufende Sitzung von selbst.</source>
        <translation>Beëindigt een lopende sessie vanzelf.</translation>
    </message>
    <message>
        <source>Begrenzt jede Sitzung, egal wie sie gestartet wurde – damit der Computer nicht versehentlich die ganze Nacht wach bleibt.</source>
        <translation>Beperkt elke sessie, hoe die ook is gestart – zodat de computer niet per ongeluk de hele nacht wakker blijft.</translation>
    </message>
</context>
<context>
    <name>ScrollMode</name>
    <message>
        <source>scroll.off</source>
        <extracomment>Scrollen: keine Scrollbewegung (sehr kurz, passt in eine kleine Pille)</extracomment>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Hoch</source>
        <extracomment>Scrollrichtung</extracomment>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Runter</source>
        <extracomment>Scrollrichtung</extracomment>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Wechselnd</source>
        <extracomment>Scrollrichtung: abwechselnd hoch und runter</extracomment>
        <translation>Afwisselend</translation>
    </message>
    <message>
        <source>Nicht scrollen.</source>
        <translation>Niet scrollen.</translation>
    </message>
    <message>
        <source>Nach jeder Bewegung ein Stück nach oben scrollen.</source>
        <translation>Na elke beweging een stukje omhoog scrollen.</translation>
    </message>
    <message>
        <source>Nach jeder Bewegung ein Stück nach unten scrollen.</source>
        <translation>Na elke beweging een stukje omlaag scrollen.</translation>
    </message>
    <message>
        <source>Abwechselnd hoch und runter – die Ansicht bleibt im Mittel, wo sie ist.</source>
        <translation>Afwisselend omhoog en omlaag – gemiddeld blijft de weergave waar ze is.</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Allgemein</source>
        <comment>Einstellungs-Reiter</comment>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Leiste</source>
        <comment>Einstellungs-Reiter</comment>
        <translation>Paneel</translation>
    </message>
    <message>
        <source>Automatisierung</source>
        <comment>Einstellungs-Reiter</comment>
        <translation>Automatisering</translation>
    </message>
    <message>
        <source>Über</source>
        <comment>Einstellungs-Reiter</comment>
        <translation>Over</translation>
    </message>
    <message>
        <source>Start, Feierabend, Tastenkürzel und Berechtigungen</source>
        <translation>Starten, einde werkdag, sneltoets en toestemmingen</translation>
    </message>
    <message>
        <source>Symbol, Restzeit und Animation in der Leiste</source>
        <translation>Symbool, resterende tijd en animatie in het paneel</translation>
    </message>
    <message>
        <source>Sprache, Updates, Version und Website</source>
        <translation>Taal, updates, versie en website</translation>
    </message>
    <message>
        <source>D-Bus, Desktop-Aktionen und URL-Befehle</source>
        <translation>D-Bus, bureaubladacties en URL-opdrachten</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Noch nie</source>
        <comment>Updates: noch nie nach Updates gesucht</comment>
        <translation>Nog nooit</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Morvane – Einstellungen</source>
        <extracomment>Titel des Einstellungsfensters</extracomment>
        <translation>Morvane – Instellingen</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Tasten drücken …</source>
        <translation>Druk op toetsen…</translation>
    </message>
    <message>
        <source>Klicken und die neue Tastenkombination drücken. Escape bricht ab.</source>
        <translation>Klik en druk op de nieuwe toetscombinatie. Escape annuleert.</translation>
    </message>
</context>
<context>
    <name>SleepGuard</name>
    <message>
        <source>Morvane hält den Computer wach</source>
        <extracomment>Grund der Sperre gegen den Ruhezustand; die Arbeitsumgebung zeigt ihn neben dem Namen Morvane</extracomment>
        <translation>Morvane houdt de computer wakker</translation>
    </message>
</context>
<context>
    <name>StatsTab</name>
    <message>
        <source>Heute</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>7 Tage</source>
        <translation>7 dagen</translation>
    </message>
    <message>
        <source>Wachzeit der letzten sieben Tage einschließlich heute.</source>
        <translation>Wakkere tijd van de laatste zeven dagen, inclusief vandaag.</translation>
    </message>
    <message>
        <source>Serie</source>
        <extracomment>Anzahl aufeinanderfolgender aktiver Tage</extracomment>
        <translation>Reeks</translation>
    </message>
    <message>
        <source>Aufeinanderfolgende Tage mit mindestens einer Minute Wachzeit. Ist heute noch leer, zählt die Serie bis gestern.</source>
        <translation>Opeenvolgende dagen met minstens één minuut wakkere tijd. Is vandaag nog leeg, dan telt de reeks tot gisteren.</translation>
    </message>
    <message>
        <source>Wachzeit der letzten 7 Tage</source>
        <translation>Wakkere tijd van de laatste 7 dagen</translation>
    </message>
    <message>
        <source>Fahre mit der Maus über einen Balken, um die genaue Wachzeit des Tages zu sehen.</source>
        <translation>Beweeg de muis over een balk om de precieze wakkere tijd van die dag te zien.</translation>
    </message>
    <message>
        <source>Bewegungen heute</source>
        <translation>Bewegingen vandaag</translation>
    </message>
    <message>
        <source>Sitzungen heute</source>
        <translation>Sessies vandaag</translation>
    </message>
    <message>
        <source>Verlauf zurücksetzen …</source>
        <translation>Geschiedenis wissen…</translation>
    </message>
    <message>
        <source>Löscht alle gespeicherten Wachzeiten, Bewegungen und die Serie.</source>
        <translation>Verwijdert alle bewaarde wakkere tijden, bewegingen en de reeks.</translation>
    </message>
    <message>
        <source>Gesamten Verlauf löschen?</source>
        <translation>Hele geschiedenis verwijderen?</translation>
    </message>
    <message>
        <source>Wachzeiten, Bewegungen und Serie werden auf null gesetzt.</source>
        <translation>Wakkere tijden, bewegingen en reeks worden op nul gezet.</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Verwijder</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="vanished">Annuleer</translation>
    </message>
    <message numerus="yes">
        <source>%n Tage</source>
        <comment>Anzahl aufeinanderfolgender Tage</comment>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message>
        <source>So lange hat Morvane deinen Computer heute wach gehalten (ohne Pausen).</source>
        <translation>Zo lang heeft Morvane je computer vandaag wakker gehouden (zonder pauzes).</translation>
    </message>
</context>
<context>
    <name>URLCommand</name>
    <message>
        <source>Einschalten, ohne Zeitlimit</source>
        <extracomment>Example URL in the automation settings: switch on without a time limit</extracomment>
        <translation>Inschakelen, zonder tijdslimiet</translation>
    </message>
    <message>
        <source>Für 30 Minuten einschalten (1–1440)</source>
        <extracomment>Example URL in the automation settings: switch on for 30 minutes; the range is 1 to 1440</extracomment>
        <translation>30 minuten inschakelen (1–1440)</translation>
    </message>
    <message>
        <source>Bis zu einer Uhrzeit einschalten</source>
        <extracomment>Example URL in the automation settings: switch on until a clock time</extracomment>
        <translation>Inschakelen tot een tijdstip</translation>
    </message>
    <message>
        <source>Ausschalten</source>
        <extracomment>Example URL in the automation settings: switch off</extracomment>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Ein- oder ausschalten</source>
        <extracomment>Example URL in the automation settings: switch on or off</extracomment>
        <translation>In- of uitschakelen</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>Die Update-Adresse „%1“ wird nicht verwendet: Updates werden nur über https geladen.</source>
        <extracomment>Shown when the configured update address is not https; %1 is the address.</extracomment>
        <translation>Het updateadres ‘%1’ wordt niet gebruikt: updates worden alleen via https gedownload.</translation>
    </message>
    <message>
        <source>Die Suche nach Updates ist fehlgeschlagen: %1</source>
        <extracomment>Shown when the update feed could not be fetched; %1 is the network&apos;s reason.</extracomment>
        <translation>Zoeken naar updates is mislukt: %1</translation>
    </message>
    <message>
        <source>Die Update-Informationen sind ungültig.</source>
        <extracomment>Shown when the update feed is malformed or names an unsafe download.</extracomment>
        <translation>De update-informatie is ongeldig.</translation>
    </message>
    <message>
        <source>Das Update konnte nicht gespeichert werden: %1</source>
        <extracomment>Shown when the update package could not be stored; %1 is the system&apos;s reason.</extracomment>
        <translation>De update kon niet worden bewaard: %1</translation>
    </message>
    <message>
        <source>Das Update konnte nicht geladen werden: %1</source>
        <extracomment>Shown when the update package could not be downloaded; %1 is the network&apos;s reason.</extracomment>
        <translation>De update kon niet worden gedownload: %1</translation>
    </message>
    <message>
        <source>Die geladene Datei stimmt nicht mit der veröffentlichten Prüfsumme überein und wurde verworfen.</source>
        <extracomment>Shown when the downloaded update does not match its published checksum.</extracomment>
        <translation>Het gedownloade bestand komt niet overeen met de gepubliceerde controlesom en is verwijderd.</translation>
    </message>
    <message>
        <source>Softwareupdate</source>
        <extracomment>Title of the updater&apos;s windows</extracomment>
        <translation>Software-update</translation>
    </message>
    <message>
        <source>Morvane ist auf dem neuesten Stand.</source>
        <extracomment>The update check found nothing newer</extracomment>
        <translation>Morvane is bijgewerkt.</translation>
    </message>
    <message>
        <source>Version %1 ist die neueste verfügbare Version.</source>
        <extracomment>%1 is the installed version, e.g. 1.0.0</extracomment>
        <translation>Versie %1 is de nieuwste beschikbare versie.</translation>
    </message>
    <message>
        <source>Beim Update ist ein Fehler aufgetreten.</source>
        <extracomment>Heading of the updater&apos;s error window; the reason follows below it</extracomment>
        <translation>Er is een fout opgetreden bij de update.</translation>
    </message>
    <message>
        <source>Morvane %1 ist geladen und bereit zur Installation.</source>
        <extracomment>%1 is the new version, already downloaded and checked</extracomment>
        <translation>Morvane %1 is gedownload en klaar om te installeren.</translation>
    </message>
    <message>
        <source>Morvane %1 ist verfügbar.</source>
        <extracomment>%1 is the new version</extracomment>
        <translation>Morvane %1 is beschikbaar.</translation>
    </message>
    <message>
        <source>Die geprüfte Datei wird an die Paketverwaltung deines Systems übergeben, die vor der Installation nachfragt.</source>
        <extracomment>Below the release notes: what &quot;Installieren&quot; does</extracomment>
        <translation>Het gecontroleerde bestand wordt doorgegeven aan het pakketbeheer van je systeem, dat vóór de installatie om bevestiging vraagt.</translation>
    </message>
    <message>
        <source>Installieren</source>
        <extracomment>Button of the update window</extracomment>
        <translation>Installeer</translation>
    </message>
    <message>
        <source>Später</source>
        <extracomment>Button of the update window</extracomment>
        <translation>Later</translation>
    </message>
    <message>
        <source>Das Update wird geladen …</source>
        <extracomment>Progress window while the update package downloads</extracomment>
        <translation>Update wordt gedownload…</translation>
    </message>
    <message>
        <source>Das Update liegt bereit.</source>
        <extracomment>%1 is the path of the downloaded, checked package</extracomment>
        <translation>De update staat klaar.</translation>
    </message>
    <message>
        <source>Öffne %1 mit der Paketverwaltung deines Systems.</source>
        <translation>Open %1 met het pakketbeheer van je systeem.</translation>
    </message>
    <message>
        <source>Es ist kein Schlüssel zum Prüfen von Updates eingerichtet. Lade das Update von der Website.</source>
        <extracomment>Shown when an update would be installed but no key to check it is set up.</extracomment>
        <translation>Er is geen sleutel ingesteld om updates te controleren. Download de update via de website.</translation>
    </message>
    <message>
        <source>Die Signatur der geladenen Datei ist ungültig. Die Datei wurde verworfen und nicht geöffnet.</source>
        <extracomment>Shown when the downloaded update&apos;s signature does not match the key set up for updates.</extracomment>
        <translation>De handtekening van het gedownloade bestand is ongeldig. Het bestand is verwijderd en niet geopend.</translation>
    </message>
    <message>
        <source>Es ist kein Schlüssel zum Prüfen von Updates eingerichtet, daher lädt Morvane dieses Update nicht selbst. Du findest es auf der Website.</source>
        <extracomment>Below the release notes when no key to check update packages is set up</extracomment>
        <translation>Er is geen sleutel ingesteld om updates te controleren, daarom downloadt Morvane deze update niet zelf. Je vindt hem op de website.</translation>
    </message>
    <message>
        <source>Website öffnen</source>
        <extracomment>Button of the update window when the update is only announced</extracomment>
        <translation>Website openen</translation>
    </message>
</context>
<context>
    <name>WeekChart</name>
    <message>
        <source>Noch keine Daten – sobald Morvane läuft, füllt sich der Verlauf.</source>
        <translation>Nog geen gegevens – zodra Morvane draait, vult de geschiedenis zich.</translation>
    </message>
</context>
<context>
    <name>ZonePicker</name>
    <message>
        <source>Ziehe den Bereich auf, in dem sich der Zeiger bewegen darf · Esc bricht ab</source>
        <extracomment>Hinweis über dem abgedunkelten Bildschirm, während der Nutzer die Bewegungszone aufzieht</extracomment>
        <translation>Trek het gebied waarin de aanwijzer mag bewegen · Esc annuleert</translation>
    </message>
</context>
<context>
    <name>morvane::HeroCardModel</name>
    <message>
        <source>Morvane einschalten</source>
        <translation>Morvane inschakelen</translation>
    </message>
    <message>
        <source>Morvane ausschalten</source>
        <translation>Morvane uitschakelen</translation>
    </message>
    <message>
        <source>Einschalten</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Ausschalten</source>
        <translation>Uitschakelen</translation>
    </message>
</context>
<context>
    <name>morvane::HeroCardTexts</name>
    <message>
        <source>Bereit</source>
        <extracomment>Status: wartet auf Inaktivität</extracomment>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Wach</source>
        <extracomment>Status: hält den Computer aktiv wach</extracomment>
        <translation>Wakker</translation>
    </message>
    <message>
        <source>Übernimmt in %1, wenn du nichts tust.</source>
        <translation>Neemt het over over %1 als je niets doet.</translation>
    </message>
    <message>
        <source>Nächste Bewegung in %1</source>
        <translation>Volgende beweging over %1</translation>
    </message>
    <message>
        <source>Bewegt gerade …</source>
        <translation>Bezig met bewegen…</translation>
    </message>
    <message>
        <source>seit %1</source>
        <translation>sinds %1</translation>
    </message>
    <message>
        <source>Seit dieser Uhrzeit ist Morvane eingeschaltet.</source>
        <translation>Sinds dit tijdstip is Morvane ingeschakeld.</translation>
    </message>
    <message>
        <source>bis %1</source>
        <translation>tot %1</translation>
    </message>
    <message>
        <source>Um diese Uhrzeit schaltet sich Morvane automatisch aus (Timer oder Auto-Stopp).</source>
        <translation>Op dit tijdstip schakelt Morvane zichzelf uit (timer of automatische stop).</translation>
    </message>
    <message>
        <source>Zeitplan: In diesem Fenster schaltet sich Morvane selbst ein.</source>
        <translation>Schema: in dit tijdvak schakelt Morvane zichzelf in.</translation>
    </message>
    <message>
        <source>%1 heute</source>
        <translation>%1 vandaag</translation>
    </message>
    <message>
        <source>So viele Bewegungen hat Morvane heute ausgeführt.</source>
        <translation>Zoveel bewegingen heeft Morvane vandaag gemaakt.</translation>
    </message>
    <message>
        <source>Morvane für %1 einschalten. Läuft bereits eine Sitzung, wird nur ihr Ende neu gesetzt.</source>
        <translation>Morvane %1 inschakelen. Loopt er al een sessie, dan wordt alleen het einde opnieuw ingesteld.</translation>
    </message>
    <message>
        <source>Feierabend</source>
        <extracomment>Schnellstart bis zum Arbeitsende</extracomment>
        <translation>Einde werkdag</translation>
    </message>
    <message>
        <source>Morvane bis zum Feierabend um %1 einschalten. Die Uhrzeit legst du in den Einstellungen fest.</source>
        <translation>Morvane inschakelen tot het einde van de werkdag om %1. Het tijdstip stel je in bij Instellingen.</translation>
    </message>
    <message>
        <source>Aus</source>
        <comment>Status</comment>
        <extracomment>Titel der Statuskarte: Morvane ist ausgeschaltet (nicht der Schalterwert „Aus“)</extracomment>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Dein Computer darf schlafen.</source>
        <translation>Je computer mag sluimeren.</translation>
    </message>
</context>
<context>
    <name>morvane::JiggleEngine</name>
    <message>
        <source>Zeitplan beendet – bis zum nächsten Mal.</source>
        <translation>Schema afgelopen – tot de volgende keer.</translation>
    </message>
    <message>
        <source>Auto-Stopp erreicht.</source>
        <translation>Automatische stop bereikt.</translation>
    </message>
    <message>
        <source>Timer abgelaufen.</source>
        <translation>Timer afgelopen.</translation>
    </message>
    <message>
        <source>Gestoppt: Akku bei %1.</source>
        <translation>Gestopt: batterij op %1.</translation>
    </message>
    <message>
        <source>Pausiert</source>
        <extracomment>Status: vorübergehend angehalten</extracomment>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Wartet auf App</source>
        <translation>Wacht op app</translation>
    </message>
    <message>
        <source>Der Bildschirm ist gesperrt.</source>
        <translation>Het scherm is vergrendeld.</translation>
    </message>
    <message>
        <source>Die App-Bedingung ist gerade nicht erfüllt.</source>
        <translation>Aan de app-voorwaarde wordt nu niet voldaan.</translation>
    </message>
    <message>
        <source>Arbeitsphase beendet.</source>
        <translation>Werkfase beëindigd.</translation>
    </message>
    <message>
        <source>XTest fehlt</source>
        <translation>XTest ontbreekt</translation>
    </message>
    <message>
        <source>Der X-Server bietet die XTest-Erweiterung nicht an.</source>
        <translation>De X-server biedt de XTest-extensie niet aan.</translation>
    </message>
    <message>
        <source>Der Computer schläft gerade.</source>
        <translation>De computer sluimert.</translation>
    </message>
</context>
<context>
    <name>morvane::MotionTabRules</name>
    <message>
        <source>Ändern …</source>
        <extracomment>Knopf der Zonenzeile, wenn schon eine Zone gespeichert ist</extracomment>
        <translation>Wijzig…</translation>
    </message>
    <message>
        <source>Festlegen …</source>
        <extracomment>Knopf der Zonenzeile, solange keine Zone gespeichert ist</extracomment>
        <translation>Stel in…</translation>
    </message>
</context>
<context>
    <name>morvane::RulesLogic</name>
    <message>
        <source>Kein Akku erkannt – die Regel greift nur auf Laptops.</source>
        <translation>Geen batterij gevonden – de regel werkt alleen op laptops.</translation>
    </message>
    <message>
        <source>Akkubetrieb</source>
        <extracomment>Rechner läuft über den Akku</extracomment>
        <translation>Batterijstroom</translation>
    </message>
    <message>
        <source>lädt</source>
        <comment>Akku wird geladen</comment>
        <translation>laadt op</translation>
    </message>
    <message>
        <source>Akku jetzt: %1 · %2</source>
        <extracomment>Akkustand in Prozent und Stromquelle</extracomment>
        <translation>Batterij nu: %1 · %2</translation>
    </message>
    <message>
        <source>unter %1</source>
        <extracomment>Schwelle des Akku-Schutzes</extracomment>
        <translation>onder %1</translation>
    </message>
    <message>
        <source>Netzteil</source>
        <comment>Computer hängt am Stromnetz</comment>
        <translation>Netstroom</translation>
    </message>
</context>
<context>
    <name>morvane::RulesTabModel</name>
    <message>
        <source>Programme (*.desktop)</source>
        <extracomment>Dateiauswahl: nur Programmeinträge</extracomment>
        <translation>Apps (*.desktop)</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Voeg toe</translation>
    </message>
</context>
<context>
    <name>morvane::ScheduleTexts</name>
    <message>
        <source>Ganztägig</source>
        <extracomment>Zeitfenster über den ganzen Tag (Beginn gleich Ende)</extracomment>
        <translation>Hele dag</translation>
    </message>
    <message>
        <source>Über Mitternacht</source>
        <extracomment>Zeitfenster endet erst am nächsten Tag</extracomment>
        <translation>Over middernacht</translation>
    </message>
    <message>
        <source>Stoppt um %1</source>
        <extracomment>Auto-Stopp: Uhrzeit, zu der die Sitzung endet</extracomment>
        <translation>Stopt om %1</translation>
    </message>
    <message>
        <source>Dauer wählen</source>
        <extracomment>Auto-Stopp nach einer Dauer, die noch null ist</extracomment>
        <translation>Kies duur</translation>
    </message>
    <message>
        <source>Stoppt nach
%1</source>
        <extracomment>Auto-Stopp nach einer Dauer; die Dauer steht in der zweiten Zeile</extracomment>
        <translation>Stopt na
%1</translation>
    </message>
</context>
<context>
    <name>morvane::StatusBarController</name>
    <message>
        <source>Morvane aktiv</source>
        <extracomment>Name des Symbols in der Leiste für Bildschirmleser, Morvane eingeschaltet</extracomment>
        <translation>Morvane actief</translation>
    </message>
    <message>
        <source>Morvane aus</source>
        <translation>Morvane uit</translation>
    </message>
    <message>
        <source>Morvane ist aktiv</source>
        <extracomment>Kopfzeile des Schnellmenüs</extracomment>
        <translation>Morvane is actief</translation>
    </message>
    <message>
        <source>Morvane ist aus</source>
        <translation>Morvane staat uit</translation>
    </message>
    <message>
        <source>Läuft bis %1</source>
        <extracomment>Schnellmenü: Uhrzeit, zu der sich Morvane ausschaltet</extracomment>
        <translation>Actief tot %1</translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <extracomment>Abschnitt des Schnellmenüs</extracomment>
        <translation>Snelstart</translation>
    </message>
    <message>
        <source>Bis Feierabend (%1)</source>
        <extracomment>Schnellmenü: bis zum Arbeitsende einschalten, mit der Uhrzeit</extracomment>
        <translation>Tot einde werkdag (%1)</translation>
    </message>
    <message>
        <source>Ohne Zeitlimit</source>
        <extracomment>Schnellmenü: einschalten ohne Ende</extracomment>
        <translation>Zonder tijdslimiet</translation>
    </message>
    <message>
        <source>Ausschalten</source>
        <extracomment>Schnellmenü: Morvane ausschalten</extracomment>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Einstellungen …</source>
        <extracomment>Schnellmenü: Einstellungsfenster öffnen</extracomment>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Update auf %1 installieren …</source>
        <extracomment>Schnellmenü: eine gefundene neuere Version installieren</extracomment>
        <translation>Update naar %1 installeren…</translation>
    </message>
    <message>
        <source>Nach Updates suchen …</source>
        <translation>Zoek naar updates…</translation>
    </message>
    <message>
        <source>Fragt %1, ob es eine neuere Version gibt, und installiert sie auf Wunsch.</source>
        <extracomment>Tooltip des Update-Eintrags; %1 ist der Name des Update-Servers</extracomment>
        <translation>Vraagt %1 of er een nieuwere versie is en installeert die als je wilt.</translation>
    </message>
    <message>
        <source>Morvane beenden</source>
        <extracomment>Schnellmenü: Programm beenden</extracomment>
        <translation>Stop Morvane</translation>
    </message>
</context>
</TS>
