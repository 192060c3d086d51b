<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de">
<context>
    <name>AboutTab</name>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Automatisch nach Updates suchen</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Morvane fragt etwa einmal am Tag beim Update-Server nach, ob es eine neuere Version gibt.</source>
        <translation>Aproximadamente una vez al día, Morvane pregunta al servidor de actualizaciones si hay una versión más reciente.</translation>
    </message>
    <message>
        <source>Updates automatisch laden und installieren</source>
        <translation>Descargar e instalar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Neue Versionen werden im Hintergrund geladen und geprüft; danach fragt Morvane, ob sie installiert werden sollen.</source>
        <translation>Las nuevas versiones se descargan y comprueban en segundo plano; después Morvane pregunta si quieres instalarlas.</translation>
    </message>
    <message>
        <source>Zuletzt gesucht</source>
        <translation>Última búsqueda</translation>
    </message>
    <message>
        <source>Wann Morvane zuletzt nach einer neuen Version gefragt hat.</source>
        <translation>Cuándo buscó Morvane una nueva versión por última vez.</translation>
    </message>
    <message>
        <source>Jetzt nach Updates suchen …</source>
        <translation>Buscar actualizaciones ahora…</translation>
    </message>
    <message>
        <source>Fragt sofort beim Update-Server nach einer neuen Version und zeigt, was sich geändert hat.</source>
        <translation>Pregunta ahora mismo al servidor de actualizaciones y muestra qué ha cambiado.</translation>
    </message>
    <message>
        <source>Über</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Die neue Sprache gilt nach einem Neustart von Morvane.</source>
        <translation>El nuevo idioma se aplica tras reiniciar Morvane.</translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Beendet Morvane und öffnet es sofort wieder in der gewählten Sprache.</source>
        <translation>Cierra Morvane y lo vuelve a abrir enseguida en el idioma elegido.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Schreib uns bei Fragen oder Problemen eine E-Mail.</source>
        <translation>Escríbenos un correo si tienes preguntas o problemas.</translation>
    </message>
    <message>
        <source>Sprache von Morvane – unabhängig von der Sprache deines Computers.</source>
        <translation>Idioma de Morvane, independiente del idioma de tu ordenador.</translation>
    </message>
</context>
<context>
    <name>AppCondition</name>
    <message>
        <source>Läuft</source>
        <extracomment>App-Bedingung: App ist geöffnet</extracomment>
        <translation>Abierta</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <extracomment>App-Bedingung: App ist aktiv/vorne</extracomment>
        <translation>En primer plano</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <extracomment>App-Bedingung: App läuft, ist aber nicht vorne</extracomment>
        <translation>En segundo plano</translation>
    </message>
    <message>
        <source>Bewegt nur, solange eine dieser Apps geöffnet ist.</source>
        <translation>Solo se mueve mientras una de estas apps esté abierta.</translation>
    </message>
    <message>
        <source>Bewegt nur, wenn eine dieser Apps vorne ist.</source>
        <translation>Solo se mueve cuando una de estas apps está en primer plano.</translation>
    </message>
    <message>
        <source>Bewegt nur, wenn eine dieser Apps läuft, aber nicht vorne ist.</source>
        <translation>Solo se mueve cuando una de estas apps está abierta, pero no en primer plano.</translation>
    </message>
</context>
<context>
    <name>AppHeaderSection</name>
    <message>
        <source>Hält deinen Computer wach – mit einem Hauch Bewegung.</source>
        <translation>Mantiene tu ordenador despierto con un toque de movimiento.</translation>
    </message>
</context>
<context>
    <name>AutoStopMode</name>
    <message>
        <source>Um Uhrzeit</source>
        <extracomment>Auto-Stopp zu einer festen Uhrzeit</extracomment>
        <translation>A una hora</translation>
    </message>
    <message>
        <source>Nach Dauer</source>
        <extracomment>Auto-Stopp nach einer Zeitspanne</extracomment>
        <translation>Tras un tiempo</translation>
    </message>
    <message>
        <source>Jede Sitzung endet spätestens zur gewählten Uhrzeit.</source>
        <translation>Cada sesión termina, como muy tarde, a la hora elegida.</translation>
    </message>
    <message>
        <source>Jede Sitzung endet nach der gewählten Dauer, gezählt ab dem Einschalten.</source>
        <translation>Cada sesión termina tras la duración elegida, contada desde la activación.</translation>
    </message>
</context>
<context>
    <name>AutomationTab</name>
    <message>
        <source>URL in die Zwischenablage kopieren</source>
        <translation>Copiar URL al portapapeles</translation>
    </message>
    <message>
        <source>URL-Befehle</source>
        <translation>Comandos URL</translation>
    </message>
    <message>
        <source>Befehl in die Zwischenablage kopieren</source>
        <translation>Copiar el comando al portapapeles</translation>
    </message>
    <message>
        <source>Befehle &amp; Automatisierung</source>
        <translation>Comandos y automatización</translation>
    </message>
    <message>
        <source>D-Bus-Schnittstelle</source>
        <translation>Interfaz D-Bus</translation>
    </message>
    <message>
        <source>Einschalten, Ausschalten, Umschalten und Status über den Sitzungsbus – zum Beispiel für 30 Minuten:</source>
        <translation>Activar, desactivar, alternar y consultar el estado por el bus de sesión; por ejemplo, durante 30 minutos:</translation>
    </message>
    <message>
        <source>Desktop-Aktionen</source>
        <translation>Acciones de escritorio</translation>
    </message>
    <message>
        <source>„Starten“, „Ausschalten“ und „Umschalten“ stehen im Kontextmenü von Morvane in deinem Anwendungsmenü oder Dock.</source>
        <translation>«Iniciar», «Desactivar» y «Alternar» están en el menú contextual de Morvane en tu menú de aplicaciones o dock.</translation>
    </message>
    <message>
        <source>Filter für Arbeitsphasen</source>
        <translation>Filtro para fases de trabajo</translation>
    </message>
    <message>
        <source>SetFocusFilter mit true zu Beginn einer Arbeitsphase und mit false an ihrem Ende aufrufen: Morvane läuft so lange mit, wenn es nicht schon lief.</source>
        <translation>Llama a SetFocusFilter con true al empezar una fase de trabajo y con false al terminarla: Morvane funciona mientras tanto, si no estaba ya activo.</translation>
    </message>
    <message>
        <source>Für Skripte, Anwendungsstarter oder das Terminal (xdg-open &quot;…&quot;).</source>
        <translation>Para scripts, lanzadores de aplicaciones o el terminal (xdg-open &quot;…&quot;).</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Die Datei %1 lässt sich nicht löschen.</source>
        <extracomment>Why launch at login could not be switched off; %1 is a file path</extracomment>
        <translation>No se puede eliminar el archivo %1.</translation>
    </message>
    <message>
        <source>Der Ordner %1 lässt sich nicht anlegen.</source>
        <extracomment>Why launch at login could not be switched on; %1 is a folder path</extracomment>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>BrandSwitch</name>
    <message>
        <source>Ein</source>
        <translation type="vanished">Sí</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Bei der Anmeldung starten</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Beim Start sofort einschalten</source>
        <translation>Activar al abrir</translation>
    </message>
    <message>
        <source>Morvane ist nach dem Start direkt aktiv, statt erst auf deinen Klick zu warten.</source>
        <translation>Morvane se activa nada más abrirse, sin esperar a tu clic.</translation>
    </message>
    <message>
        <source>Feierabend</source>
        <translation>Fin de jornada</translation>
    </message>
    <message>
        <source>Uhrzeit für den Schnellstart „Feierabend“ im Popover und im Rechtsklick-Menü.</source>
        <translation>Hora del inicio rápido «Fin de jornada» en el panel y en el menú del clic derecho.</translation>
    </message>
    <message>
        <source>Tastenkürzel</source>
        <translation>Atajo de teclado</translation>
    </message>
    <message>
        <source>Globales Tastenkürzel</source>
        <translation>Atajo global</translation>
    </message>
    <message>
        <source>Schaltet Morvane per Tastenkombination ein und aus – egal, welche App gerade vorne ist.</source>
        <translation>Activa y desactiva Morvane con una combinación de teclas, sea cual sea la app en primer plano.</translation>
    </message>
    <message>
        <source>Kürzel</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Berechtigungen</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Erneut prüfen</source>
        <translation>Volver a comprobar</translation>
    </message>
    <message>
        <source>Verlauf, Sprache und „Bei der Anmeldung starten“ bleiben dabei erhalten.</source>
        <translation>El historial, el idioma y «Abrir al iniciar sesión» se conservan.</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen …</source>
        <translation>Restablecer ajustes…</translation>
    </message>
    <message>
        <source>Stellt Bewegung, Zeitplan, Regeln, Leiste und Tastenkürzel wieder auf die Standardwerte.</source>
        <translation>Devuelve movimiento, horario, reglas, panel y atajo a sus valores predeterminados.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurücksetzen?</source>
        <translation>¿Restablecer todos los ajustes?</translation>
    </message>
    <message>
        <source>Bewegung, Zeitplan, Regeln, Leiste und Tastenkürzel bekommen wieder die Standardwerte. Das lässt sich nicht rückgängig machen.</source>
        <translation>Movimiento, horario, reglas, panel y atajo vuelven a sus valores predeterminados. Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Morvane startet automatisch, wenn du dich an deinem Computer anmeldest.</source>
        <translation>Morvane se abre automáticamente al iniciar sesión en tu ordenador.</translation>
    </message>
    <message>
        <source>Schaltet Morvane aus jeder App heraus ein und aus. Mindestens Ctrl, Super oder Alt verwenden.</source>
        <translation>Activa y desactiva Morvane desde cualquier app. Usa al menos Ctrl, Super o Alt.</translation>
    </message>
    <message>
        <source>Morvane bewegt den Zeiger über die XTest-Erweiterung des X-Servers. Unter Wayland gibt es sie nur in einer X11-Sitzung.</source>
        <translation>Morvane mueve el puntero mediante la extensión XTest del servidor X. En Wayland solo está disponible en una sesión X11.</translation>
    </message>
    <message>
        <source>Eingaben über XTest</source>
        <translation>Entrada mediante XTest</translation>
    </message>
    <message>
        <source>Vorhanden – alles bereit.</source>
        <translation>Disponible: todo listo.</translation>
    </message>
    <message>
        <source>Nicht vorhanden – Bewegungen sind blockiert.</source>
        <translation>No disponible: los movimientos están bloqueados.</translation>
    </message>
    <message>
        <source>Prüft erneut, ob der X-Server die XTest-Erweiterung anbietet.</source>
        <translation>Vuelve a comprobar si el servidor X ofrece la extensión XTest.</translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>Globales Tastenkürzel zum Ein- und Ausschalten</source>
        <translation>Atajo global para activar y desactivar</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Morvane beenden</source>
        <translation>Salir de Morvane</translation>
    </message>
</context>
<context>
    <name>HeroCard</name>
    <message>
        <source>Schnellstart: Morvane für eine feste Zeit einschalten</source>
        <translation>Inicio rápido: activar Morvane durante un tiempo fijo</translation>
    </message>
</context>
<context>
    <name>HotKeyCenter</name>
    <message>
        <source>Leertaste</source>
        <extracomment>Name der Leertaste im Tastenkürzel</extracomment>
        <translation>Espacio</translation>
    </message>
</context>
<context>
    <name>InstallLocation</name>
    <message>
        <source>Trotzdem hier starten</source>
        <extracomment>Knopf im Hinweis beim Start außerhalb eines Installationsordners</extracomment>
        <translation>Abrir aquí de todos modos</translation>
    </message>
    <message>
        <source>Morvane läuft nicht aus einem Installationsordner</source>
        <extracomment>Hinweis beim Start außerhalb eines Installationsordners</extracomment>
        <translation>Morvane no se está ejecutando desde una carpeta de instalación</translation>
    </message>
    <message>
        <source>Morvane läuft gerade aus %1. Installier es bitte nach %2 (zum Beispiel mit „make install“) und starte es von dort – sonst findet der Start bei der Anmeldung es nicht mehr, sobald es hier verschwindet.</source>
        <extracomment>Hinweis beim Start außerhalb eines Installationsordners; %1: Ordner, aus dem Morvane gerade läuft; %2: Installationsordner (meist ~/.local/bin)</extracomment>
        <translation>Morvane se está ejecutando desde %1. Instálalo en %2 (por ejemplo, con «make install») y ábrelo desde allí; si no, el inicio al iniciar sesión ya no lo encontrará en cuanto desaparezca de aquí.</translation>
    </message>
    <message>
        <source>Ordner %1 öffnen und beenden</source>
        <extracomment>Knopf im Hinweis beim Start außerhalb eines Installationsordners; %1: Installationsordner</extracomment>
        <translation>Abrir la carpeta %1 y salir</translation>
    </message>
</context>
<context>
    <name>Intents</name>
    <message>
        <source>Morvane ist aus.</source>
        <extracomment>Answer of the stop action</extracomment>
        <translation>Morvane está desactivado.</translation>
    </message>
    <message>
        <source>Morvane hält deinen Computer wach.</source>
        <extracomment>Answer of the start action without a time limit</extracomment>
        <translation>Morvane mantiene tu ordenador despierto.</translation>
    </message>
    <message numerus="yes">
        <source>Morvane hält deinen Computer %n Minuten lang wach.</source>
        <extracomment>Answer of the start action with a duration in minutes</extracomment>
        <translation>
            <numerusform>Morvane mantiene tu ordenador despierto durante %n minuto.</numerusform>
            <numerusform>Morvane mantiene tu ordenador despierto durante %n minutos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>Systemsprache</source>
        <extracomment>Sprachauswahl: Sprache des Systems verwenden</extracomment>
        <translation>Idioma del sistema</translation>
    </message>
</context>
<context>
    <name>LoginItem</name>
    <message>
        <source>Kein Autostart verfügbar.</source>
        <extracomment>Why launch at login could not be changed: the desktop offers no autostart</extracomment>
        <translation>No hay inicio automático disponible.</translation>
    </message>
</context>
<context>
    <name>MenuBarTab</name>
    <message>
        <source>Dieses Symbol in der Leiste verwenden. Aktiv wird die gefüllte Variante gezeigt.</source>
        <translation>Usar este icono en el panel. Cuando está activo se muestra la variante rellena.</translation>
    </message>
    <message>
        <source>Leiste</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Rechtsklick auf das Symbol öffnet den Schnellstart.</source>
        <translation>Un clic derecho en el icono abre el inicio rápido.</translation>
    </message>
    <message>
        <source>Symbol</source>
        <extracomment>Symbol (Icon) in der Leiste auswählen</extracomment>
        <translation>Icono</translation>
    </message>
    <message>
        <source>Restzeit neben dem Symbol anzeigen</source>
        <translation>Mostrar el tiempo restante junto al icono</translation>
    </message>
    <message>
        <source>Läuft ein Timer oder Auto-Stopp, steht die verbleibende Zeit direkt in der Leiste.</source>
        <translation>Si hay un temporizador o una parada automática en marcha, el tiempo restante aparece en el panel.</translation>
    </message>
    <message>
        <source>Symbol bewegt sich, solange Morvane arbeitet</source>
        <translation>Animar el icono mientras Morvane trabaja</translation>
    </message>
    <message>
        <source>Das Symbol in der Leiste wiegt sich sanft hin und her, solange Morvane aktiv wach hält.</source>
        <translation>El icono del panel se balancea suavemente mientras Morvane mantiene el ordenador despierto.</translation>
    </message>
</context>
<context>
    <name>MotionTab</name>
    <message>
        <source>Start nach</source>
        <extracomment>Zeile im Tab Bewegung: Wartezeit ohne Eingabe, bevor Morvane beginnt</extracomment>
        <translation>Empezar tras</translation>
    </message>
    <message>
        <source>So lange darfst du nichts tun, bevor Morvane übernimmt.</source>
        <extracomment>Tooltip der Zeile „Start nach“</extracomment>
        <translation>Tiempo de inactividad antes de que Morvane tome el relevo.</translation>
    </message>
    <message>
        <source>Bewegung alle</source>
        <extracomment>Zeile im Tab Bewegung: Abstand zwischen zwei Bewegungen</extracomment>
        <translation>Mover cada</translation>
    </message>
    <message>
        <source>Abstand zwischen zwei Bewegungen, solange du inaktiv bist.</source>
        <extracomment>Tooltip der Zeile „Bewegung alle“</extracomment>
        <translation>Intervalo entre dos movimientos mientras estás inactivo.</translation>
    </message>
    <message>
        <source>Radius</source>
        <extracomment>Zeile im Tab Bewegung: wie weit sich der Zeiger bewegt</extracomment>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Wie weit sich der Zeiger im Modus „Natürlich“ bewegt.</source>
        <extracomment>Tooltip der Zeile „Radius“</extracomment>
        <translation>Hasta dónde se mueve el puntero en el modo «Natural».</translation>
    </message>
    <message>
        <source>Zone</source>
        <extracomment>Zeile im Tab Bewegung: Bereich des Bildschirms, auf den die Bewegungen begrenzt sind</extracomment>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Begrenzt die Bewegungen auf einen Bereich deines Bildschirms – so landen auch Klicks nur dort, wo sie nichts auslösen.</source>
        <extracomment>Tooltip der Zeile „Zone“</extracomment>
        <translation>Limita los movimientos a una zona de la pantalla; así los clics solo caen donde no activan nada.</translation>
    </message>
    <message>
        <source>Bildschirm abdunkeln und den erlaubten Bereich mit der Maus aufziehen. Esc bricht ab.</source>
        <extracomment>Tooltip des Knopfs, der die Zone festlegt oder ändert</extracomment>
        <translation>Oscurece la pantalla para trazar con el ratón la zona permitida. Esc cancela.</translation>
    </message>
    <message>
        <source>Der Bildschirm dieser Zone ist nicht angeschlossen – Morvane bewegt so lange ohne Zone.</source>
        <extracomment>Warnung unter der Zonenzeile, wenn der Bildschirm der Zone fehlt</extracomment>
        <translation>La pantalla de esta zona no está conectada; mientras tanto, Morvane se mueve sin zona.</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <extracomment>Knopf: blendet die gespeicherte Zone kurz auf dem Bildschirm ein</extracomment>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Blendet die Zone kurz auf dem Bildschirm ein.</source>
        <extracomment>Tooltip des Knopfs „Anzeigen“</extracomment>
        <translation>Muestra brevemente la zona en la pantalla.</translation>
    </message>
    <message>
        <source>Menschlich variieren</source>
        <extracomment>Zeile im Tab Bewegung: Bewegungen zufällig variieren</extracomment>
        <translation>Variar como una persona</translation>
    </message>
    <message>
        <source>Unregelmäßiger Rhythmus, wechselndes Tempo, leichtes Zittern und gelegentliches Überschießen – wirkt nicht maschinell.</source>
        <extracomment>Tooltip der Zeile „Menschlich variieren“</extracomment>
        <translation>Ritmo irregular, velocidad cambiante, un ligero temblor y algún que otro sobrepaso: nada mecánico.</translation>
    </message>
    <message>
        <source>Zusätzliche Aktionen</source>
        <extracomment>Überschrift der Karte mit Klicks, Scrollen und Tastendruck nach jeder Bewegung</extracomment>
        <translation>Acciones adicionales</translation>
    </message>
    <message>
        <source>Optional nach jeder Bewegung – manche Apps werten nur Klicks, Scrollen oder Tastendrücke als Aktivität.</source>
        <extracomment>Tooltip der Überschrift „Zusätzliche Aktionen“</extracomment>
        <translation>Opcional tras cada movimiento: algunas apps solo cuentan como actividad los clics, el desplazamiento o las pulsaciones.</translation>
    </message>
    <message>
        <source>Klicks</source>
        <extracomment>Zeile im Tab Bewegung: Anzahl der Mausklicks nach jeder Bewegung</extracomment>
        <translation>Clics</translation>
    </message>
    <message>
        <source>Klickt nach jeder Bewegung dort, wo der Zeiger steht.</source>
        <extracomment>Tooltip der Zeile „Klicks“</extracomment>
        <translation>Hace clic donde está el puntero tras cada movimiento.</translation>
    </message>
    <message>
        <source>Mit welcher Maustaste geklickt wird.</source>
        <extracomment>Tooltip der Auswahl der Maustaste</extracomment>
        <translation>Botón del ratón con el que se hace clic.</translation>
    </message>
    <message>
        <source>Scrollen</source>
        <extracomment>Zeile im Tab Bewegung: ein kleines Stück scrollen nach jeder Bewegung</extracomment>
        <translation>Desplazar</translation>
    </message>
    <message>
        <source>Scrollt nach jeder Bewegung ein kleines Stück.</source>
        <extracomment>Tooltip der Zeile „Scrollen“</extracomment>
        <translation>Desplaza un poco tras cada movimiento.</translation>
    </message>
    <message>
        <source>Taste drücken</source>
        <extracomment>Zeile im Tab Bewegung: eine harmlose Taste nach jeder Bewegung drücken</extracomment>
        <translation>Pulsar tecla</translation>
    </message>
    <message>
        <source>Drückt nach jeder Bewegung eine harmlose Taste.</source>
        <extracomment>Tooltip der Zeile „Taste drücken“</extracomment>
        <translation>Pulsa una tecla inofensiva tras cada movimiento.</translation>
    </message>
    <message>
        <source>Taste</source>
        <extracomment>Beschriftung der Tastenauswahl (nur für Bildschirmleser sichtbar)</extracomment>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Klicks landen genau dort, wo der Zeiger gerade steht.</source>
        <extracomment>Warnung, solange nach jeder Bewegung geklickt wird</extracomment>
        <translation>Los clics caen justo donde está el puntero.</translation>
    </message>
    <message>
        <source>Welche Taste gedrückt wird. Shift, Ctrl und Alt lösen allein nichts aus; F16, F18 und F19 sind auf den meisten Computern unbelegt.</source>
        <extracomment>Tooltip der Tastenauswahl</extracomment>
        <translation>Tecla que se pulsa. Shift, Ctrl y Alt no hacen nada por sí solas; F16, F18 y F19 no tienen función en la mayoría de los ordenadores.</translation>
    </message>
</context>
<context>
    <name>MouseButtonChoice</name>
    <message>
        <source>Links</source>
        <extracomment>Maustaste</extracomment>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>Rechts</source>
        <extracomment>Maustaste</extracomment>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>Mitte</source>
        <extracomment>Maustaste</extracomment>
        <translation>Central</translation>
    </message>
</context>
<context>
    <name>MovementMode</name>
    <message>
        <source>Natürlich</source>
        <extracomment>Bewegungsmodus: sichtbare, weiche Mausbewegung</extracomment>
        <translation>Natural</translation>
    </message>
    <message>
        <source>Leise</source>
        <extracomment>Bewegungsmodus: unsichtbar, Zeiger bewegt sich nicht</extracomment>
        <translation>Discreto</translation>
    </message>
    <message>
        <source>Sichtbare Bahnen</source>
        <translation>Trayectorias visibles</translation>
    </message>
    <message>
        <source>Zeiger bleibt still</source>
        <translation>El puntero no se mueve</translation>
    </message>
    <message>
        <source>Der Zeiger gleitet sichtbar in weichen Bahnen über den Bildschirm – wie von Hand bewegt.</source>
        <translation>El puntero se desliza visiblemente por la pantalla en curvas suaves, como movido a mano.</translation>
    </message>
    <message>
        <source>Der Zeiger bleibt praktisch stehen. Morvane meldet dem System nur Aktivität – ideal beim Lesen oder Präsentieren.</source>
        <translation>El puntero apenas se mueve. Morvane solo comunica actividad al sistema: ideal para leer o presentar.</translation>
    </message>
</context>
<context>
    <name>MovementRange</name>
    <message>
        <source>Klein</source>
        <extracomment>Bewegungsradius</extracomment>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Mittel</source>
        <extracomment>Bewegungsradius</extracomment>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Voll</source>
        <extracomment>Bewegungsradius: ganzer Bildschirm</extracomment>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Kleine Bewegungen, höchstens etwa 40 Punkte weit.</source>
        <translation>Movimientos pequeños, de unos 40 puntos como máximo.</translation>
    </message>
    <message>
        <source>Mittlere Bewegungen, bis etwa 180 Punkte weit.</source>
        <translation>Movimientos medianos, de hasta unos 180 puntos.</translation>
    </message>
    <message>
        <source>Der Zeiger kann sich über den ganzen Bildschirm bewegen.</source>
        <translation>El puntero puede moverse por toda la pantalla.</translation>
    </message>
</context>
<context>
    <name>PermissionBanner</name>
    <message>
        <source>Synthetische Maus- und Tastatureingaben laufen über die XTest-Erweiterung des X-Servers.</source>
        <translation>La entrada sintética de ratón y teclado pasa por la extensión XTest del servidor X.</translation>
    </message>
    <message>
        <source>XTest-Erweiterung fehlt</source>
        <translation>Falta la extensión XTest</translation>
    </message>
    <message>
        <source>Ohne XTest kann Morvane den Zeiger nicht bewegen.</source>
        <translation>Sin XTest, Morvane no puede mover el puntero.</translation>
    </message>
    <message>
        <source>Unter Wayland: in einer X11-Sitzung anmelden, dann erneut prüfen.</source>
        <translation>En Wayland: inicia una sesión X11 y vuelve a comprobar.</translation>
    </message>
    <message>
        <source>Erneut prüfen</source>
        <translation>Volver a comprobar</translation>
    </message>
</context>
<context>
    <name>PopoverTab</name>
    <message>
        <source>Bewegung</source>
        <extracomment>Reiter</extracomment>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Zeitplan</source>
        <extracomment>Reiter</extracomment>
        <translation>Horario</translation>
    </message>
    <message>
        <source>Regeln</source>
        <extracomment>Reiter</extracomment>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <extracomment>Reiter: Statistik</extracomment>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Bewegung: Stil, Tempo, Radius und zusätzliche Aktionen</source>
        <translation>Movimiento: estilo, ritmo, radio y acciones adicionales</translation>
    </message>
    <message>
        <source>Zeitplan: automatisch ein- und ausschalten, Auto-Stopp</source>
        <translation>Horario: activar y desactivar automáticamente, parada automática</translation>
    </message>
    <message>
        <source>Regeln: nur bei bestimmten Apps, Energie und Bildschirmsperre</source>
        <translation>Reglas: solo con ciertas apps, energía y bloqueo de pantalla</translation>
    </message>
    <message>
        <source>Verlauf: Wachzeit, Bewegungen und Serie</source>
        <translation>Historial: tiempo despierto, movimientos y racha</translation>
    </message>
</context>
<context>
    <name>RulesTab</name>
    <message>
        <source>Entfernen</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Nur wenn App</source>
        <translation>Solo si la app está</translation>
    </message>
    <message>
        <source>Morvane bewegt nur, wenn eine der Apps in der Liste die gewählte Bedingung erfüllt – zum Beispiel nur während Teams läuft.</source>
        <translation>Morvane solo se mueve cuando una de las apps de la lista cumple la condición elegida; por ejemplo, solo mientras Teams esté abierto.</translation>
    </message>
    <message>
        <source>Noch keine Apps – zum Beispiel Teams, Slack oder Zoom hinzufügen.</source>
        <translation>Todavía no hay apps: añade, por ejemplo, Teams, Slack o Zoom.</translation>
    </message>
    <message>
        <source>App hinzufügen</source>
        <translation>Añadir app</translation>
    </message>
    <message>
        <source>Laufende Apps</source>
        <translation>Apps abiertas</translation>
    </message>
    <message>
        <source>Andere App wählen …</source>
        <translation>Elegir otra app…</translation>
    </message>
    <message>
        <source>Energie &amp; Sperre</source>
        <translation>Energía y bloqueo</translation>
    </message>
    <message>
        <source>Wie Morvane mit Ruhezustand, Bildschirmsperre und Akku umgeht.</source>
        <translation>Cómo gestiona Morvane el reposo, el bloqueo de pantalla y la batería.</translation>
    </message>
    <message>
        <source>Display wach halten</source>
        <translation>Mantener la pantalla encendida</translation>
    </message>
    <message>
        <source>Verhindert den Ruhezustand des Displays, solange Morvane aktiv ist.</source>
        <translation>Impide que la pantalla entre en reposo mientras Morvane está activo.</translation>
    </message>
    <message>
        <source>Pause bei Bildschirmsperre</source>
        <translation>Pausar con la pantalla bloqueada</translation>
    </message>
    <message>
        <source>Akku-Schutz</source>
        <translation>Protección de batería</translation>
    </message>
    <message>
        <source>Schaltet Morvane im Akkubetrieb unterhalb der Schwelle aus.</source>
        <translation>Desactiva Morvane con batería por debajo del umbral.</translation>
    </message>
    <message>
        <source>Sinkt der Akku im Akkubetrieb auf diesen Wert, schaltet sich Morvane aus.</source>
        <translation>Si la batería baja a este nivel funcionando con batería, Morvane se desactiva.</translation>
    </message>
    <message>
        <source>Eine gerade geöffnete App wählen oder eine beliebige installierte App hinzufügen.</source>
        <translation>Elige una app abierta ahora o añade cualquier app instalada.</translation>
    </message>
    <message>
        <source>Keine Bewegungen, solange der Bildschirm gesperrt ist.</source>
        <translation>Sin movimientos mientras la pantalla esté bloqueada.</translation>
    </message>
</context>
<context>
    <name>ScheduleTab</name>
    <message>
        <source>Zeitplan</source>
        <translation>Horario</translation>
    </message>
    <message>
        <source>Schaltet sich zu deinen Zeiten selbst ein und aus.</source>
        <translation>Se activa y desactiva solo en tus horas.</translation>
    </message>
    <message>
        <source>Zu Beginn des Zeitfensters schaltet sich Morvane ein, am Ende wieder aus. Dazwischen kannst du jederzeit selbst schalten.</source>
        <translation>Morvane se activa al empezar la franja horaria y se desactiva al terminar. Entretanto, puedes cambiarlo tú cuando quieras.</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Beginn des Zeitfensters. Über die Pfeile änderst du Stunden und Minuten.</source>
        <translation>Inicio de la franja horaria. Con las flechas cambias horas y minutos.</translation>
    </message>
    <message>
        <source>Bis</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Ende des Zeitfensters. Liegt es vor dem Beginn, läuft das Fenster über Mitternacht.</source>
        <translation>Fin de la franja horaria. Si es anterior al inicio, la franja pasa de la medianoche.</translation>
    </message>
    <message>
        <source>Der farbige Bereich zeigt das Zeitfenster über 24 Stunden, der Punkt die aktuelle Uhrzeit.</source>
        <translation>La zona de color muestra la franja horaria en 24 horas; el punto, la hora actual.</translation>
    </message>
    <message>
        <source>An welchen Tagen der Zeitplan gilt. Klicke einen Tag an, um ihn ein- oder auszuschalten.</source>
        <translation>Días en los que se aplica el horario. Haz clic en un día para activarlo o desactivarlo.</translation>
    </message>
    <message>
        <source>Werktags</source>
        <extracomment>Montag bis Freitag</extracomment>
        <translation>Laborables</translation>
    </message>
    <message>
        <source>Montag bis Freitag auswählen</source>
        <translation>Seleccionar de lunes a viernes</translation>
    </message>
    <message>
        <source>Täglich</source>
        <extracomment>Alle sieben Wochentage</extracomment>
        <translation>Todos los días</translation>
    </message>
    <message>
        <source>Alle sieben Tage auswählen</source>
        <translation>Seleccionar los siete días</translation>
    </message>
    <message>
        <source>Auto-Stopp</source>
        <translation>Parada automática</translation>
    </message>
    <message>
        <source>Beendet eine laufende Sitzung von selbst.</source>
        <translation>Termina sola una sesión en curso.</translation>
    </message>
    <message>
        <source>Begrenzt jede Sitzung, egal wie sie gestartet wurde – damit der Computer nicht versehentlich die ganze Nacht wach bleibt.</source>
        <translation>Limita cada sesión, la hayas iniciado como la hayas iniciado, para que el ordenador no se quede despierto toda la noche por descuido.</translation>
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
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Runter</source>
        <extracomment>Scrollrichtung</extracomment>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Wechselnd</source>
        <extracomment>Scrollrichtung: abwechselnd hoch und runter</extracomment>
        <translation>Alterno</translation>
    </message>
    <message>
        <source>Nicht scrollen.</source>
        <translation>No desplazar.</translation>
    </message>
    <message>
        <source>Nach jeder Bewegung ein Stück nach oben scrollen.</source>
        <translation>Desplazar un poco hacia arriba tras cada movimiento.</translation>
    </message>
    <message>
        <source>Nach jeder Bewegung ein Stück nach unten scrollen.</source>
        <translation>Desplazar un poco hacia abajo tras cada movimiento.</translation>
    </message>
    <message>
        <source>Abwechselnd hoch und runter – die Ansicht bleibt im Mittel, wo sie ist.</source>
        <translation>Alternando arriba y abajo: de media, la vista se queda donde está.</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Allgemein</source>
        <comment>Einstellungs-Reiter</comment>
        <translation>General</translation>
    </message>
    <message>
        <source>Leiste</source>
        <comment>Einstellungs-Reiter</comment>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Automatisierung</source>
        <comment>Einstellungs-Reiter</comment>
        <translation>Automatización</translation>
    </message>
    <message>
        <source>Über</source>
        <comment>Einstellungs-Reiter</comment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Start, Feierabend, Tastenkürzel und Berechtigungen</source>
        <translation>Inicio, fin de jornada, atajo y permisos</translation>
    </message>
    <message>
        <source>Symbol, Restzeit und Animation in der Leiste</source>
        <translation>Icono, tiempo restante y animación en el panel</translation>
    </message>
    <message>
        <source>Sprache, Updates, Version und Website</source>
        <translation>Idioma, actualizaciones, versión y sitio web</translation>
    </message>
    <message>
        <source>D-Bus, Desktop-Aktionen und URL-Befehle</source>
        <translation>D-Bus, acciones de escritorio y comandos URL</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Noch nie</source>
        <comment>Updates: noch nie nach Updates gesucht</comment>
        <translation>Nunca</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Morvane – Einstellungen</source>
        <extracomment>Titel des Einstellungsfensters</extracomment>
        <translation>Morvane – Ajustes</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Tasten drücken …</source>
        <translation>Pulsa las teclas…</translation>
    </message>
    <message>
        <source>Klicken und die neue Tastenkombination drücken. Escape bricht ab.</source>
        <translation>Haz clic y pulsa la nueva combinación de teclas. Escape cancela.</translation>
    </message>
</context>
<context>
    <name>SleepGuard</name>
    <message>
        <source>Morvane hält den Computer wach</source>
        <extracomment>Grund der Sperre gegen den Ruhezustand; die Arbeitsumgebung zeigt ihn neben dem Namen Morvane</extracomment>
        <translation>Morvane mantiene el ordenador despierto</translation>
    </message>
</context>
<context>
    <name>StatsTab</name>
    <message>
        <source>Heute</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>7 Tage</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source>Wachzeit der letzten sieben Tage einschließlich heute.</source>
        <translation>Tiempo despierto de los últimos siete días, incluido hoy.</translation>
    </message>
    <message>
        <source>Serie</source>
        <extracomment>Anzahl aufeinanderfolgender aktiver Tage</extracomment>
        <translation>Racha</translation>
    </message>
    <message>
        <source>Aufeinanderfolgende Tage mit mindestens einer Minute Wachzeit. Ist heute noch leer, zählt die Serie bis gestern.</source>
        <translation>Días seguidos con al menos un minuto despierto. Si hoy aún está vacío, la racha cuenta hasta ayer.</translation>
    </message>
    <message>
        <source>Wachzeit der letzten 7 Tage</source>
        <translation>Tiempo despierto de los últimos 7 días</translation>
    </message>
    <message>
        <source>Fahre mit der Maus über einen Balken, um die genaue Wachzeit des Tages zu sehen.</source>
        <translation>Pasa el ratón por una barra para ver el tiempo exacto de ese día.</translation>
    </message>
    <message>
        <source>Bewegungen heute</source>
        <translation>Movimientos hoy</translation>
    </message>
    <message>
        <source>Sitzungen heute</source>
        <translation>Sesiones hoy</translation>
    </message>
    <message>
        <source>Verlauf zurücksetzen …</source>
        <translation>Restablecer historial…</translation>
    </message>
    <message>
        <source>Löscht alle gespeicherten Wachzeiten, Bewegungen und die Serie.</source>
        <translation>Elimina todos los tiempos, movimientos y la racha guardados.</translation>
    </message>
    <message>
        <source>Gesamten Verlauf löschen?</source>
        <translation>¿Eliminar todo el historial?</translation>
    </message>
    <message>
        <source>Wachzeiten, Bewegungen und Serie werden auf null gesetzt.</source>
        <translation>Los tiempos, movimientos y la racha se ponen a cero.</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="vanished">Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>%n Tage</source>
        <comment>Anzahl aufeinanderfolgender Tage</comment>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>So lange hat Morvane deinen Computer heute wach gehalten (ohne Pausen).</source>
        <translation>Tiempo que Morvane ha mantenido tu ordenador despierto hoy (sin pausas).</translation>
    </message>
</context>
<context>
    <name>URLCommand</name>
    <message>
        <source>Einschalten, ohne Zeitlimit</source>
        <extracomment>Example URL in the automation settings: switch on without a time limit</extracomment>
        <translation>Activar, sin límite de tiempo</translation>
    </message>
    <message>
        <source>Für 30 Minuten einschalten (1–1440)</source>
        <extracomment>Example URL in the automation settings: switch on for 30 minutes; the range is 1 to 1440</extracomment>
        <translation>Activar durante 30 minutos (1–1440)</translation>
    </message>
    <message>
        <source>Bis zu einer Uhrzeit einschalten</source>
        <extracomment>Example URL in the automation settings: switch on until a clock time</extracomment>
        <translation>Activar hasta una hora</translation>
    </message>
    <message>
        <source>Ausschalten</source>
        <extracomment>Example URL in the automation settings: switch off</extracomment>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Ein- oder ausschalten</source>
        <extracomment>Example URL in the automation settings: switch on or off</extracomment>
        <translation>Activar o desactivar</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>Die Update-Adresse „%1“ wird nicht verwendet: Updates werden nur über https geladen.</source>
        <extracomment>Shown when the configured update address is not https; %1 is the address.</extracomment>
        <translation>No se usa la dirección de actualización «%1»: las actualizaciones solo se descargan por https.</translation>
    </message>
    <message>
        <source>Die Suche nach Updates ist fehlgeschlagen: %1</source>
        <extracomment>Shown when the update feed could not be fetched; %1 is the network&apos;s reason.</extracomment>
        <translation>Error al buscar actualizaciones: %1</translation>
    </message>
    <message>
        <source>Die Update-Informationen sind ungültig.</source>
        <extracomment>Shown when the update feed is malformed or names an unsafe download.</extracomment>
        <translation>La información de actualización no es válida.</translation>
    </message>
    <message>
        <source>Das Update konnte nicht gespeichert werden: %1</source>
        <extracomment>Shown when the update package could not be stored; %1 is the system&apos;s reason.</extracomment>
        <translation>No se pudo guardar la actualización: %1</translation>
    </message>
    <message>
        <source>Das Update konnte nicht geladen werden: %1</source>
        <extracomment>Shown when the update package could not be downloaded; %1 is the network&apos;s reason.</extracomment>
        <translation>No se pudo descargar la actualización: %1</translation>
    </message>
    <message>
        <source>Die geladene Datei stimmt nicht mit der veröffentlichten Prüfsumme überein und wurde verworfen.</source>
        <extracomment>Shown when the downloaded update does not match its published checksum.</extracomment>
        <translation>El archivo descargado no coincide con la suma de verificación publicada y se ha descartado.</translation>
    </message>
    <message>
        <source>Softwareupdate</source>
        <extracomment>Title of the updater&apos;s windows</extracomment>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Morvane ist auf dem neuesten Stand.</source>
        <extracomment>The update check found nothing newer</extracomment>
        <translation>Morvane está actualizado.</translation>
    </message>
    <message>
        <source>Version %1 ist die neueste verfügbare Version.</source>
        <extracomment>%1 is the installed version, e.g. 1.0.0</extracomment>
        <translation>La versión %1 es la más reciente disponible.</translation>
    </message>
    <message>
        <source>Beim Update ist ein Fehler aufgetreten.</source>
        <extracomment>Heading of the updater&apos;s error window; the reason follows below it</extracomment>
        <translation>Se ha producido un error durante la actualización.</translation>
    </message>
    <message>
        <source>Morvane %1 ist geladen und bereit zur Installation.</source>
        <extracomment>%1 is the new version, already downloaded and checked</extracomment>
        <translation>Morvane %1 se ha descargado y está listo para instalarse.</translation>
    </message>
    <message>
        <source>Morvane %1 ist verfügbar.</source>
        <extracomment>%1 is the new version</extracomment>
        <translation>Morvane %1 está disponible.</translation>
    </message>
    <message>
        <source>Die geprüfte Datei wird an die Paketverwaltung deines Systems übergeben, die vor der Installation nachfragt.</source>
        <extracomment>Below the release notes: what &quot;Installieren&quot; does</extracomment>
        <translation>El archivo verificado se entrega al gestor de paquetes del sistema, que pide confirmación antes de instalar.</translation>
    </message>
    <message>
        <source>Installieren</source>
        <extracomment>Button of the update window</extracomment>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Später</source>
        <extracomment>Button of the update window</extracomment>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Das Update wird geladen …</source>
        <extracomment>Progress window while the update package downloads</extracomment>
        <translation>Descargando la actualización…</translation>
    </message>
    <message>
        <source>Das Update liegt bereit.</source>
        <extracomment>%1 is the path of the downloaded, checked package</extracomment>
        <translation>La actualización está lista.</translation>
    </message>
    <message>
        <source>Öffne %1 mit der Paketverwaltung deines Systems.</source>
        <translation>Abre %1 con el gestor de paquetes del sistema.</translation>
    </message>
    <message>
        <source>Es ist kein Schlüssel zum Prüfen von Updates eingerichtet. Lade das Update von der Website.</source>
        <extracomment>Shown when an update would be installed but no key to check it is set up.</extracomment>
        <translation>No hay ninguna clave configurada para comprobar las actualizaciones. Descarga la actualización desde el sitio web.</translation>
    </message>
    <message>
        <source>Die Signatur der geladenen Datei ist ungültig. Die Datei wurde verworfen und nicht geöffnet.</source>
        <extracomment>Shown when the downloaded update&apos;s signature does not match the key set up for updates.</extracomment>
        <translation>La firma del archivo descargado no es válida. El archivo se ha descartado y no se ha abierto.</translation>
    </message>
    <message>
        <source>Es ist kein Schlüssel zum Prüfen von Updates eingerichtet, daher lädt Morvane dieses Update nicht selbst. Du findest es auf der Website.</source>
        <extracomment>Below the release notes when no key to check update packages is set up</extracomment>
        <translation>No hay ninguna clave configurada para comprobar las actualizaciones, así que Morvane no descarga esta actualización por sí mismo. La encontrarás en el sitio web.</translation>
    </message>
    <message>
        <source>Website öffnen</source>
        <extracomment>Button of the update window when the update is only announced</extracomment>
        <translation>Abrir sitio web</translation>
    </message>
</context>
<context>
    <name>WeekChart</name>
    <message>
        <source>Noch keine Daten – sobald Morvane läuft, füllt sich der Verlauf.</source>
        <translation>Todavía no hay datos: el historial se llenará en cuanto Morvane funcione.</translation>
    </message>
</context>
<context>
    <name>ZonePicker</name>
    <message>
        <source>Ziehe den Bereich auf, in dem sich der Zeiger bewegen darf · Esc bricht ab</source>
        <extracomment>Hinweis über dem abgedunkelten Bildschirm, während der Nutzer die Bewegungszone aufzieht</extracomment>
        <translation>Traza la zona en la que puede moverse el puntero · Esc cancela</translation>
    </message>
</context>
<context>
    <name>morvane::HeroCardModel</name>
    <message>
        <source>Morvane einschalten</source>
        <translation>Activar Morvane</translation>
    </message>
    <message>
        <source>Morvane ausschalten</source>
        <translation>Desactivar Morvane</translation>
    </message>
    <message>
        <source>Einschalten</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Ausschalten</source>
        <translation>Desactivar</translation>
    </message>
</context>
<context>
    <name>morvane::HeroCardTexts</name>
    <message>
        <source>Bereit</source>
        <extracomment>Status: wartet auf Inaktivität</extracomment>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Wach</source>
        <extracomment>Status: hält den Computer aktiv wach</extracomment>
        <translation>Despierto</translation>
    </message>
    <message>
        <source>Übernimmt in %1, wenn du nichts tust.</source>
        <translation>Toma el relevo en %1 si no haces nada.</translation>
    </message>
    <message>
        <source>Nächste Bewegung in %1</source>
        <translation>Próximo movimiento en %1</translation>
    </message>
    <message>
        <source>Bewegt gerade …</source>
        <translation>Moviendo…</translation>
    </message>
    <message>
        <source>seit %1</source>
        <translation>desde las %1</translation>
    </message>
    <message>
        <source>Seit dieser Uhrzeit ist Morvane eingeschaltet.</source>
        <translation>Morvane está activado desde esta hora.</translation>
    </message>
    <message>
        <source>bis %1</source>
        <translation>hasta las %1</translation>
    </message>
    <message>
        <source>Um diese Uhrzeit schaltet sich Morvane automatisch aus (Timer oder Auto-Stopp).</source>
        <translation>A esta hora Morvane se desactiva automáticamente (temporizador o parada automática).</translation>
    </message>
    <message>
        <source>Zeitplan: In diesem Fenster schaltet sich Morvane selbst ein.</source>
        <translation>Horario: en esta franja Morvane se activa solo.</translation>
    </message>
    <message>
        <source>%1 heute</source>
        <translation>%1 hoy</translation>
    </message>
    <message>
        <source>So viele Bewegungen hat Morvane heute ausgeführt.</source>
        <translation>Movimientos que Morvane ha realizado hoy.</translation>
    </message>
    <message>
        <source>Morvane für %1 einschalten. Läuft bereits eine Sitzung, wird nur ihr Ende neu gesetzt.</source>
        <translation>Activar Morvane durante %1. Si ya hay una sesión en curso, solo se cambia su final.</translation>
    </message>
    <message>
        <source>Feierabend</source>
        <extracomment>Schnellstart bis zum Arbeitsende</extracomment>
        <translation>Fin de jornada</translation>
    </message>
    <message>
        <source>Morvane bis zum Feierabend um %1 einschalten. Die Uhrzeit legst du in den Einstellungen fest.</source>
        <translation>Activar Morvane hasta el fin de la jornada a las %1. La hora se configura en Ajustes.</translation>
    </message>
    <message>
        <source>Aus</source>
        <comment>Status</comment>
        <extracomment>Titel der Statuskarte: Morvane ist ausgeschaltet (nicht der Schalterwert „Aus“)</extracomment>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Dein Computer darf schlafen.</source>
        <translation>Tu ordenador puede entrar en reposo.</translation>
    </message>
</context>
<context>
    <name>morvane::JiggleEngine</name>
    <message>
        <source>Zeitplan beendet – bis zum nächsten Mal.</source>
        <translation>Horario terminado. ¡Hasta la próxima!</translation>
    </message>
    <message>
        <source>Auto-Stopp erreicht.</source>
        <translation>Parada automática alcanzada.</translation>
    </message>
    <message>
        <source>Timer abgelaufen.</source>
        <translation>Temporizador finalizado.</translation>
    </message>
    <message>
        <source>Gestoppt: Akku bei %1.</source>
        <translation>Detenido: batería al %1.</translation>
    </message>
    <message>
        <source>Pausiert</source>
        <extracomment>Status: vorübergehend angehalten</extracomment>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Wartet auf App</source>
        <translation>Esperando a una app</translation>
    </message>
    <message>
        <source>Der Bildschirm ist gesperrt.</source>
        <translation>La pantalla está bloqueada.</translation>
    </message>
    <message>
        <source>Die App-Bedingung ist gerade nicht erfüllt.</source>
        <translation>La condición de app no se cumple ahora mismo.</translation>
    </message>
    <message>
        <source>Arbeitsphase beendet.</source>
        <translation>Fase de trabajo finalizada.</translation>
    </message>
    <message>
        <source>XTest fehlt</source>
        <translation>Falta XTest</translation>
    </message>
    <message>
        <source>Der X-Server bietet die XTest-Erweiterung nicht an.</source>
        <translation>El servidor X no ofrece la extensión XTest.</translation>
    </message>
    <message>
        <source>Der Computer schläft gerade.</source>
        <translation>El ordenador está en reposo.</translation>
    </message>
</context>
<context>
    <name>morvane::MotionTabRules</name>
    <message>
        <source>Ändern …</source>
        <extracomment>Knopf der Zonenzeile, wenn schon eine Zone gespeichert ist</extracomment>
        <translation>Cambiar…</translation>
    </message>
    <message>
        <source>Festlegen …</source>
        <extracomment>Knopf der Zonenzeile, solange keine Zone gespeichert ist</extracomment>
        <translation>Definir…</translation>
    </message>
</context>
<context>
    <name>morvane::RulesLogic</name>
    <message>
        <source>Kein Akku erkannt – die Regel greift nur auf Laptops.</source>
        <translation>No se detecta batería: la regla solo se aplica en portátiles.</translation>
    </message>
    <message>
        <source>Akkubetrieb</source>
        <extracomment>Rechner läuft über den Akku</extracomment>
        <translation>Con batería</translation>
    </message>
    <message>
        <source>lädt</source>
        <comment>Akku wird geladen</comment>
        <translation>cargando</translation>
    </message>
    <message>
        <source>Akku jetzt: %1 · %2</source>
        <extracomment>Akkustand in Prozent und Stromquelle</extracomment>
        <translation>Batería ahora: %1 · %2</translation>
    </message>
    <message>
        <source>unter %1</source>
        <extracomment>Schwelle des Akku-Schutzes</extracomment>
        <translation>por debajo del %1</translation>
    </message>
    <message>
        <source>Netzteil</source>
        <comment>Computer hängt am Stromnetz</comment>
        <translation>Corriente</translation>
    </message>
</context>
<context>
    <name>morvane::RulesTabModel</name>
    <message>
        <source>Programme (*.desktop)</source>
        <extracomment>Dateiauswahl: nur Programmeinträge</extracomment>
        <translation>Aplicaciones (*.desktop)</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>morvane::ScheduleTexts</name>
    <message>
        <source>Ganztägig</source>
        <extracomment>Zeitfenster über den ganzen Tag (Beginn gleich Ende)</extracomment>
        <translation>Todo el día</translation>
    </message>
    <message>
        <source>Über Mitternacht</source>
        <extracomment>Zeitfenster endet erst am nächsten Tag</extracomment>
        <translation>Pasa la medianoche</translation>
    </message>
    <message>
        <source>Stoppt um %1</source>
        <extracomment>Auto-Stopp: Uhrzeit, zu der die Sitzung endet</extracomment>
        <translation>Se detiene a las %1</translation>
    </message>
    <message>
        <source>Dauer wählen</source>
        <extracomment>Auto-Stopp nach einer Dauer, die noch null ist</extracomment>
        <translation>Elegir duración</translation>
    </message>
    <message>
        <source>Stoppt nach
%1</source>
        <extracomment>Auto-Stopp nach einer Dauer; die Dauer steht in der zweiten Zeile</extracomment>
        <translation>Se detiene tras
%1</translation>
    </message>
</context>
<context>
    <name>morvane::StatusBarController</name>
    <message>
        <source>Morvane aktiv</source>
        <extracomment>Name des Symbols in der Leiste für Bildschirmleser, Morvane eingeschaltet</extracomment>
        <translation>Morvane activo</translation>
    </message>
    <message>
        <source>Morvane aus</source>
        <translation>Morvane desactivado</translation>
    </message>
    <message>
        <source>Morvane ist aktiv</source>
        <extracomment>Kopfzeile des Schnellmenüs</extracomment>
        <translation>Morvane está activo</translation>
    </message>
    <message>
        <source>Morvane ist aus</source>
        <translation>Morvane está desactivado</translation>
    </message>
    <message>
        <source>Läuft bis %1</source>
        <extracomment>Schnellmenü: Uhrzeit, zu der sich Morvane ausschaltet</extracomment>
        <translation>Activo hasta las %1</translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <extracomment>Abschnitt des Schnellmenüs</extracomment>
        <translation>Inicio rápido</translation>
    </message>
    <message>
        <source>Bis Feierabend (%1)</source>
        <extracomment>Schnellmenü: bis zum Arbeitsende einschalten, mit der Uhrzeit</extracomment>
        <translation>Hasta el fin de jornada (%1)</translation>
    </message>
    <message>
        <source>Ohne Zeitlimit</source>
        <extracomment>Schnellmenü: einschalten ohne Ende</extracomment>
        <translation>Sin límite de tiempo</translation>
    </message>
    <message>
        <source>Ausschalten</source>
        <extracomment>Schnellmenü: Morvane ausschalten</extracomment>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Einstellungen …</source>
        <extracomment>Schnellmenü: Einstellungsfenster öffnen</extracomment>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Update auf %1 installieren …</source>
        <extracomment>Schnellmenü: eine gefundene neuere Version installieren</extracomment>
        <translation>Instalar la actualización a %1…</translation>
    </message>
    <message>
        <source>Nach Updates suchen …</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Fragt %1, ob es eine neuere Version gibt, und installiert sie auf Wunsch.</source>
        <extracomment>Tooltip des Update-Eintrags; %1 ist der Name des Update-Servers</extracomment>
        <translation>Pregunta a %1 si hay una versión más reciente y la instala si quieres.</translation>
    </message>
    <message>
        <source>Morvane beenden</source>
        <extracomment>Schnellmenü: Programm beenden</extracomment>
        <translation>Salir de Morvane</translation>
    </message>
</context>
</TS>
