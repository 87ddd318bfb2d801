<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>platform::Dialogs</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>platform::Failure</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Error de escritura en el flujo</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>No collator available</source>
        <translation>No hay ningún criterio de ordenación disponible</translation>
    </message>
    <message>
        <source>Line %1: %2, which %3 cannot hold; nothing was written</source>
        <translation>Línea %1: %2, que %3 no puede guardar; no se escribió nada</translation>
    </message>
    <message>
        <source>%1 line %2: %3, which %4 cannot hold; nothing was written</source>
        <translation>%1, línea %2: %3, que %4 no puede guardar; no se escribió nada</translation>
    </message>
    <message>
        <source>Not enough memory to %1 %2 line (%3 MB)</source>
        <translation>No hay memoria suficiente para %1 %2 línea (%3 MB)</translation>
    </message>
    <message>
        <source>Not enough memory to %1 %2 lines (%3 MB)</source>
        <translation>No hay memoria suficiente para %1 %2 líneas (%3 MB)</translation>
    </message>
    <message>
        <source>less than 1</source>
        <translation>menos de 1</translation>
    </message>
    <message>
        <source>sort</source>
        <extracomment>a task that ran out of memory</extracomment>
        <translation>ordenar</translation>
    </message>
    <message>
        <source>compare</source>
        <extracomment>a task that ran out of memory</extracomment>
        <translation>comparar</translation>
    </message>
    <message>
        <source>change</source>
        <extracomment>a task that ran out of memory</extracomment>
        <translation>cambiar</translation>
    </message>
    <message>
        <source>show</source>
        <extracomment>a task that ran out of memory</extracomment>
        <translation>mostrar</translation>
    </message>
    <message>
        <source>add the texts to</source>
        <extracomment>a task that ran out of memory</extracomment>
        <translation>añadir los textos a</translation>
    </message>
    <message>
        <source>,</source>
        <extracomment>the thousands separator of a count</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it holds NUL bytes and is not a text file</source>
        <translation>contiene bytes NUL y no es un archivo de texto</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
</context>
<context>
    <name>platform::Reason</name>
    <message>
        <source>No such file or directory</source>
        <extracomment>ENOENT</extracomment>
        <translation>No existe el fichero o el directorio</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <extracomment>EACCES</extracomment>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <extracomment>EISDIR</extracomment>
        <translation>Es un directorio</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <extracomment>ENOTDIR</extracomment>
        <translation>No es un directorio</translation>
    </message>
    <message>
        <source>File exists</source>
        <extracomment>EEXIST</extracomment>
        <translation>El fichero ya existe</translation>
    </message>
    <message>
        <source>File name too long</source>
        <extracomment>ENAMETOOLONG</extracomment>
        <translation>Nombre de fichero demasiado largo</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <extracomment>EROFS</extracomment>
        <translation>Sistema de ficheros de sólo lectura</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <extracomment>ENOSPC</extracomment>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <extracomment>EPERM</extracomment>
        <translation>Operación no permitida</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <extracomment>ELOOP</extracomment>
        <translation>Demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <extracomment>EINVAL</extracomment>
        <translation>Argumento inválido</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <extracomment>EBUSY</extracomment>
        <translation>Dispositivo o recurso ocupado</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <extracomment>ETXTBSY</extracomment>
        <translation>El fichero de texto está ocupado</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <extracomment>EMFILE</extracomment>
        <translation>Demasiados ficheros abiertos</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <extracomment>ENFILE</extracomment>
        <translation>Demasiados ficheros abiertos en el sistema</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <extracomment>EIO</extracomment>
        <translation>Error de entrada/salida</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <extracomment>EDQUOT</extracomment>
        <translation>Se ha excedido la cuota de disco</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <extracomment>EXDEV</extracomment>
        <translation>Enlace cruzado entre dispositivos no permitido</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <extracomment>ENXIO</extracomment>
        <translation>No existe el dispositivo o la dirección</translation>
    </message>
    <message>
        <source>File too large</source>
        <extracomment>EFBIG</extracomment>
        <translation>Fichero demasiado grande</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <extracomment>ENOMEM</extracomment>
        <translation>No se pudo asignar memoria</translation>
    </message>
    <message>
        <source>No such device</source>
        <extracomment>ENODEV</extracomment>
        <translation>No existe el dispositivo</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <extracomment>EOPNOTSUPP</extracomment>
        <translation>La operación no está soportada</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <extracomment>EPIPE</extracomment>
        <translation>Tubería rota</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <extracomment>ENOTEMPTY</extracomment>
        <translation>El directorio no está vacío</translation>
    </message>
</context>
</TS>
