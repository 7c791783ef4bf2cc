<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CoreTexts</name>
    <message>
        <source>  图片大小：  %1 X %2  =  %3 KB  以  %4   /    总共内存    = %5 KB    空闲内存  = %6 KB</source>
        <translation>  Picture size:  %1 X %2  =  %3 KB  in  %4   /    Total memory    = %5 KB    Free memory  = %6 KB</translation>
    </message>
    <message>
        <source>这些功能没有热键 ( 已被其他程序占用 ),<byte value="xd"/>用 &quot;定义热键&quot; 改变它们:<byte value="xd"/>%1</source>
        <translation>Without hotkey ( taken elsewhere ),<byte value="xd"/>change with &quot;Define Hotkeys&quot;:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>点击隐藏选项         <byte value="xd"/>
Ctrl + 点击挑选交换颜色         <byte value="xd"/>
Shift + 点击挑选框架颜色         </source>
        <translation>Click to hide the options         <byte value="xd"/>
Ctrl + Click to pick the swap color         <byte value="xd"/>
Shift + Click to pick the edge color         </translation>
    </message>
    <message>
        <source>图片大小和系统信息</source>
        <translation>Picture size and system information</translation>
    </message>
    <message>
        <source>2 色    </source>
        <translation>2 Colors    </translation>
    </message>
    <message>
        <source>16 色    </source>
        <translation>16 Colors    </translation>
    </message>
    <message>
        <source>256 色    </source>
        <translation>256 Colors    </translation>
    </message>
    <message>
        <source>32K 色    </source>
        <translation>32K Colors    </translation>
    </message>
    <message>
        <source>64K 色    </source>
        <translation>64K Colors    </translation>
    </message>
    <message>
        <source>16M 色    </source>
        <translation>16M Colors    </translation>
    </message>
    <message>
        <source>64M 色    </source>
        <translation>64M Colors    </translation>
    </message>
    <message>
        <source>清除注册表吗？    <byte value="xd"/>
删除旧的 Grabwell 版本项目          <byte value="xd"/>
并且重置配置为默认值。            </source>
        <translation>Clean up the registry?    <byte value="xd"/>
Removes the entries of old Grabwell versions          <byte value="xd"/>
and resets the configuration to the defaults.            </translation>
    </message>
    <message>
        <source>注册表成功清除！             <byte value="xd"/>
<byte value="xd"/>
请重新运行 Grabwell！  </source>
        <translation>Registry successfully cleaned up!             <byte value="xd"/>
<byte value="xd"/>
Please start Grabwell again!  </translation>
    </message>
    <message>
        <source>从 Grabwell 来的信息消息</source>
        <translation>Information Message from Grabwell</translation>
    </message>
    <message>
        <source>页脚文本        </source>
        <translation>Footer Text        </translation>
    </message>
    <message>
        <source>输入文本 (最大 80 个字符)   </source>
        <translation>Enter the text (at most 80 characters)   </translation>
    </message>
    <message>
        <source> 获得桌面</source>
        <translation> Get Desktop</translation>
    </message>
    <message>
        <source>获得整个桌面</source>
        <translation>Get the whole desktop</translation>
    </message>
    <message>
        <source> 获得桌面 + 保存</source>
        <translation> Get Desktop + Save</translation>
    </message>
    <message>
        <source>获得整个桌面并保存为图片</source>
        <translation>Get the whole desktop and save it as a picture</translation>
    </message>
    <message>
        <source> 复制桌面到剪贴板</source>
        <translation> Desktop to Clipboard</translation>
    </message>
    <message>
        <source>获得整个桌面并复制到剪贴板</source>
        <translation>Get the whole desktop and copy it to the clipboard</translation>
    </message>
    <message>
        <source> 获得活动窗口</source>
        <translation> Get Window</translation>
    </message>
    <message>
        <source>获得活动窗口</source>
        <translation>Get the active window</translation>
    </message>
    <message>
        <source> 获得活动窗口 + 保存</source>
        <translation> Get Window + Save</translation>
    </message>
    <message>
        <source>获得活动窗口并保存为图片</source>
        <translation>Get the active window and save it as a picture</translation>
    </message>
    <message>
        <source> 复制活动窗口到剪贴板 </source>
        <translation> Window to Clipboard </translation>
    </message>
    <message>
        <source>复制活动窗口并复制到剪贴板</source>
        <translation>Get the active window and copy it to the clipboard</translation>
    </message>
    <message>
        <source> 获得矩形区域</source>
        <translation> Get Area</translation>
    </message>
    <message>
        <source>获得一个桌面的矩形区域</source>
        <translation>Get a rectangular area of the desktop</translation>
    </message>
    <message>
        <source> 获得矩形区域 + 保存</source>
        <translation> Get Area + Save</translation>
    </message>
    <message>
        <source>获得一个桌面的矩形区域并保存为图片</source>
        <translation>Get a rectangular area of the desktop and save it as a picture</translation>
    </message>
    <message>
        <source> 复制矩形区域到剪贴板</source>
        <translation> Area to Clipboard</translation>
    </message>
    <message>
        <source>获得一个桌面的矩形区域并复制到剪贴板</source>
        <translation>Get a rectangular area of the desktop and copy it to the clipboard</translation>
    </message>
    <message>
        <source> 获得对象</source>
        <translation> Get Object</translation>
    </message>
    <message>
        <source>从桌面获得一个对象</source>
        <translation>Get an object from the desktop</translation>
    </message>
    <message>
        <source> 获得对象 + 保存</source>
        <translation> Get Object + Save</translation>
    </message>
    <message>
        <source>从桌面获得一个对象并保存为图片</source>
        <translation>Get an object from the desktop and save it as a picture</translation>
    </message>
    <message>
        <source> 复制对象到剪贴板</source>
        <translation> Object to Clipboard</translation>
    </message>
    <message>
        <source>从桌面获得一个对象并复制到剪贴板</source>
        <translation>Get an object from the desktop and copy it to the clipboard</translation>
    </message>
    <message>
        <source>无  </source>
        <translation>None  </translation>
    </message>
    <message>
        <source>此热键已被其他程序占用 ( 请选择另一个 )</source>
        <translation>Another program holds this hotkey ( please choose another one )</translation>
    </message>
    <message>
        <source>所有</source>
        <translation>All</translation>
    </message>
    <message>
        <source>GIF 图象</source>
        <translation>GIF Image</translation>
    </message>
    <message>
        <source>JPEG 图象文件</source>
        <translation>JPEG Image File</translation>
    </message>
    <message>
        <source>位图</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <source>图标</source>
        <translation>Icons</translation>
    </message>
    <message>
        <source>增强图元文件</source>
        <translation>Enhanced Metafiles</translation>
    </message>
    <message>
        <source>图元文件</source>
        <translation>Metafiles</translation>
    </message>
    <message>
        <source>PNG 图象</source>
        <translation>PNG Image</translation>
    </message>
    <message>
        <source>点击显示选项         <byte value="xd"/>
Ctrl + 点击挑选交换颜色         <byte value="xd"/>
Shift + 点击挑选框架颜色         </source>
        <translation>Click to show the options         <byte value="xd"/>
Ctrl + Click to pick the swap color         <byte value="xd"/>
Shift + Click to pick the edge color         </translation>
    </message>
</context>
<context>
    <name>TAboutBox1</name>
    <message>
        <source>关于 Grabwell v5.10</source>
        <translation>About Grabwell v5.10</translation>
    </message>
    <message>
        <source>Grabwell</source>
        <translation>Grabwell</translation>
    </message>
    <message>
        <source>版本 5.10 完整汉化版</source>
        <translation>Version 5.10 Full Version</translation>
    </message>
    <message>
        <source>版权所有 © Grabwell 开发者</source>
        <translation>Copyright © the Grabwell developers</translation>
    </message>
    <message>
        <source>联系方式：请见下面的电子邮件和主页</source>
        <translation>Contact: e-mail and home page below</translation>
    </message>
    <message>
        <source>中文界面：Grabwell 开发者</source>
        <translation>English: the Grabwell developers</translation>
    </message>
    <message>
        <source>E-Mail </source>
        <translation>E-Mail </translation>
    </message>
    <message>
        <source>给我发个电子邮件</source>
        <translation>Send me an e-mail</translation>
    </message>
    <message>
        <source>主页</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>访问我的主页</source>
        <translation>Visit my home page</translation>
    </message>
    <message>
        <source>GIF 文件的读写由 Grabwell 自己的编解码器完成。</source>
        <translation>GIF files are read and written by Grabwell&apos;s own codec.</translation>
    </message>
    <message>
        <source>GIF 使用的 LZW 压缩专利均已到期。</source>
        <translation>The LZW patents that GIF uses have all expired.</translation>
    </message>
    <message>
        <source>&quot;GIF&quot; 是图形交换格式的名称。</source>
        <translation>&quot;GIF&quot; is the name of the Graphics Interchange Format.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TChoose1</name>
    <message>
        <source>Grabwell ( 选择默认 )</source>
        <translation>Grabwell ( Choose Defaults )</translation>
    </message>
    <message>
        <source>当前目录</source>
        <translation>Current Folder</translation>
    </message>
    <message>
        <source>选择一个驱动器和目录</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>改变当前目录</source>
        <translation>Change Current Folder</translation>
    </message>
    <message>
        <source>默认文件名</source>
        <translation>Default File Name</translation>
    </message>
    <message>
        <source>默认扩展名</source>
        <translation>Default Extension</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>WMF</source>
        <translation>WMF</translation>
    </message>
    <message>
        <source>EMF</source>
        <translation>EMF</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>保存时使用透明图片 ( 仅仅 GIF )</source>
        <translation>Save with a transparent picture ( GIF only )</translation>
    </message>
    <message>
        <source>透明</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请选择一个目录           </source>
        <translation>Please choose a folder           </translation>
    </message>
</context>
<context>
    <name>TInfo1</name>
    <message>
        <source>从 Grabwell 来的信息消息</source>
        <translation>Information Message from Grabwell</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>ESC</translation>
    </message>
</context>
<context>
    <name>TKeys1</name>
    <message>
        <source>热键设置          ( Grabwell )</source>
        <translation>Hotkey Settings          ( Grabwell )</translation>
    </message>
    <message>
        <source>热键功能</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>热键</source>
        <translation>Hotkey</translation>
    </message>
    <message>
        <source>键修改</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>记住不是所有键都在工作 !</source>
        <translation>Not all keys work !</translation>
    </message>
    <message>
        <source>某些热键不能在每个版本的系统上工作</source>
        <translation>Some hotkeys do not work on every version of the system</translation>
    </message>
    <message>
        <source>默认(&amp;D)</source>
        <translation>&amp;Default</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TMain1</name>
    <message>
        <source>Grabwell   ( v5.10 完整汉化版 )</source>
        <translation>Grabwell   ( v5.10 Full Version )</translation>
    </message>
    <message>
        <source>加载图片 ...</source>
        <translation>Load Picture ...</translation>
    </message>
    <message>
        <source>加载</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>保存图片为 ...</source>
        <translation>Save Picture As ...</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>从剪贴板粘贴图片</source>
        <translation>Paste Picture from Clipboard</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>从剪贴板复制图片</source>
        <translation>Copy Picture to Clipboard</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>获得矩形区域</source>
        <translation>Get Rectangular Area</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>从桌面获得对象</source>
        <translation>Get Object from Desktop</translation>
    </message>
    <message>
        <source>对象</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>打开/关闭自动保存</source>
        <translation>Switch Auto-Save On/Off</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>设置打印机</source>
        <translation>Printer Setup</translation>
    </message>
    <message>
        <source>打印机</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>点击隐藏选项         
Ctrl + 点击挑选交换颜色         
Shift + 点击挑选框架颜色         </source>
        <translation>Click to hide the options         
Ctrl + Click to pick the swap color         
Shift + Click to pick the edge color         </translation>
    </message>
    <message>
        <source>图片选项</source>
        <translation>Picture Options</translation>
    </message>
    <message>
        <source>改变灰色渐进颜色</source>
        <translation>Change to gray shades</translation>
    </message>
    <message>
        <source>变灰颜色</source>
        <translation>Gray Colors</translation>
    </message>
    <message>
        <source>反相图片的颜色</source>
        <translation>Invert the picture&apos;s colors</translation>
    </message>
    <message>
        <source>反相颜色</source>
        <translation>Invert Colors</translation>
    </message>
    <message>
        <source>垂直地映出图片</source>
        <translation>Mirror the picture vertically</translation>
    </message>
    <message>
        <source>垂直镜像</source>
        <translation>Flip Vertical</translation>
    </message>
    <message>
        <source>浮雕显示图片</source>
        <translation>Emboss the picture</translation>
    </message>
    <message>
        <source>浮雕</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>水平地映出图片</source>
        <translation>Mirror the picture horizontally</translation>
    </message>
    <message>
        <source>水平镜像</source>
        <translation>Flip Horiz.</translation>
    </message>
    <message>
        <source>锐化图片一次</source>
        <translation>Sharpen the picture once</translation>
    </message>
    <message>
        <source>锐化</source>
        <translation>Sharp</translation>
    </message>
    <message>
        <source>锐化图片多次</source>
        <translation>Sharpen the picture several times</translation>
    </message>
    <message>
        <source>多次</source>
        <translation>More</translation>
    </message>
    <message>
        <source>交换选定图片颜色</source>
        <translation>Swap the chosen picture colors</translation>
    </message>
    <message>
        <source>交换颜色</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>1. 色彩交换</source>
        <translation>1. Color to swap</translation>
    </message>
    <message>
        <source>2. 色彩交换</source>
        <translation>2. Color to swap</translation>
    </message>
    <message>
        <source>以其它颜色改变此颜色</source>
        <translation>Replace this color with another one</translation>
    </message>
    <message>
        <source>替代颜色</source>
        <translation>Substitute</translation>
    </message>
    <message>
        <source>选择默认值</source>
        <translation>Back to the default values</translation>
    </message>
    <message>
        <source>撤消</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>设置图片的亮度</source>
        <translation>Set the picture&apos;s brightness</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Bright</translation>
    </message>
    <message>
        <source>设置图片的对比度</source>
        <translation>Set the picture&apos;s contrast</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contr.</translation>
    </message>
    <message>
        <source>设置图片的饱和度</source>
        <translation>Set the picture&apos;s saturation</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturat.</translation>
    </message>
    <message>
        <source>调整图片的红色调</source>
        <translation>Adjust the picture&apos;s red</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>R</translation>
    </message>
    <message>
        <source>调整图片的绿色调</source>
        <translation>Adjust the picture&apos;s green</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>G</translation>
    </message>
    <message>
        <source>调整图片的蓝色调</source>
        <translation>Adjust the picture&apos;s blue</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>B</translation>
    </message>
    <message>
        <source>在图片周围安置框架</source>
        <translation>Put an edge around the picture</translation>
    </message>
    <message>
        <source>框架</source>
        <translation>Edge</translation>
    </message>
    <message>
        <source>边框的颜色</source>
        <translation>The edge&apos;s color</translation>
    </message>
    <message>
        <source>旋转图片为任何角度(从 0-360)</source>
        <translation>Rotate the picture by any angle (0-360)</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>放大或缩小图片</source>
        <translation>Enlarge or shrink the picture</translation>
    </message>
    <message>
        <source>调整大小 %</source>
        <translation>Size %</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>改变图片为右边的大小</source>
        <translation>Resize the picture to the size on the right</translation>
    </message>
    <message>
        <source>改变大小</source>
        <translation>Resize</translation>
    </message>
    <message>
        <source>新的图片宽度</source>
        <translation>New picture width</translation>
    </message>
    <message>
        <source>新的图片高度</source>
        <translation>New picture height</translation>
    </message>
    <message>
        <source>--&gt;</source>
        <translation>--&gt;</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>选择图片应有的色彩数量</source>
        <translation>Choose how many colors the picture has</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Black and White</translation>
    </message>
    <message>
        <source>16   色</source>
        <translation>16   Colors</translation>
    </message>
    <message>
        <source>256  色</source>
        <translation>256  Colors</translation>
    </message>
    <message>
        <source>32K  色</source>
        <translation>32K  Colors</translation>
    </message>
    <message>
        <source>65K  色</source>
        <translation>65K  Colors</translation>
    </message>
    <message>
        <source>16M  色</source>
        <translation>16M  Colors</translation>
    </message>
    <message>
        <source>65M  色</source>
        <translation>65M  Colors</translation>
    </message>
    <message>
        <source>色深</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>打印机选项</source>
        <translation>Printer Options</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>选项(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source> 为获得矩形定义延迟(&amp;R)</source>
        <translation> Delay for the &amp;Rectangle Capture</translation>
    </message>
    <message>
        <source> 自动捕获延迟(&amp;A) ( 倒数计秒计时器 )</source>
        <translation> &amp;Auto Capture Delay ( Countdown Timer )</translation>
    </message>
    <message>
        <source> 定义显示器 ( 仅为多个显示器 )</source>
        <translation> Define Monitor ( Multiple Monitors Only )</translation>
    </message>
    <message>
        <source>图片大小和系统信息</source>
        <translation>Picture size and system information</translation>
    </message>
    <message>
        <source> 刷新(&amp;R)</source>
        <translation> &amp;Refresh</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source> 最小化(&amp;M)</source>
        <translation> &amp;Minimize</translation>
    </message>
    <message>
        <source> 暂停(&amp;S)</source>
        <translation> &amp;Suspend</translation>
    </message>
    <message>
        <source> 复制图片到剪贴板</source>
        <translation> Copy Picture to Clipboard</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source> 从剪贴板粘贴图片</source>
        <translation> Paste Picture from Clipboard</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source> 保存图片 ...</source>
        <translation> Save Picture ...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source> 加载图片 ...</source>
        <translation> Load Picture ...</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source> 编辑图片 ...</source>
        <translation> Edit Picture ...</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source> 获得矩形区域 ...</source>
        <translation> Get Rectangular Area ...</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source> 获得对象 ...</source>
        <translation> Get Object ...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source> 打印图片</source>
        <translation> Print Picture</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source> 从 Grabwell 获得图片吗?</source>
        <translation> Get Picture from Grabwell?</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source> 清除注册表并且重新设定配置(&amp;C) ...</source>
        <translation> &amp;Clean Up Registry and Reset Configuration ...</translation>
    </message>
    <message>
        <source> 退出(&amp;E)</source>
        <translation> &amp;Exit</translation>
    </message>
    <message>
        <source> 定义热键(&amp;H) ...</source>
        <translation> Define &amp;Hotkeys ...</translation>
    </message>
    <message>
        <source> 定义页脚文本(&amp;F) ...</source>
        <translation> Define &amp;Footer Text ...</translation>
    </message>
    <message>
        <source> 定义 Bmp 编辑器(&amp;B) ...</source>
        <translation> Define &amp;Bmp Editor ...</translation>
    </message>
    <message>
        <source> 定义默认值(&amp;D) ( 文件夹 + 文件名 + 扩展名 )</source>
        <translation> Define &amp;Defaults ( Folder + File Name + Extension )</translation>
    </message>
    <message>
        <source> 声音</source>
        <translation> Sound</translation>
    </message>
    <message>
        <source> 包括指针</source>
        <translation> Include Pointer</translation>
    </message>
    <message>
        <source> 仅仅客户区域</source>
        <translation> Client Area Only</translation>
    </message>
    <message>
        <source> 自动复制到剪贴板</source>
        <translation> Auto Copy to Clipboard</translation>
    </message>
    <message>
        <source> 打印之后关闭</source>
        <translation> Close after Printing</translation>
    </message>
    <message>
        <source> 直接打印 ( 没有对话 )</source>
        <translation> Direct Print ( No Dialog )</translation>
    </message>
    <message>
        <source> 隐藏系统栏的图标(&amp;H)</source>
        <translation> &amp;Hide Icon on System Tray</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>01 秒</source>
        <translation>01 Sec</translation>
    </message>
    <message>
        <source>02 秒</source>
        <translation>02 Sec</translation>
    </message>
    <message>
        <source>03 秒</source>
        <translation>03 Sec</translation>
    </message>
    <message>
        <source>04 秒</source>
        <translation>04 Sec</translation>
    </message>
    <message>
        <source>05 秒</source>
        <translation>05 Sec</translation>
    </message>
    <message>
        <source>10 秒</source>
        <translation>10 Sec</translation>
    </message>
    <message>
        <source>20 秒</source>
        <translation>20 Sec</translation>
    </message>
    <message>
        <source>30 秒</source>
        <translation>30 Sec</translation>
    </message>
    <message>
        <source>1 分钟</source>
        <translation>1 Min</translation>
    </message>
    <message>
        <source>5 分钟</source>
        <translation>5 Min</translation>
    </message>
    <message>
        <source>10 分钟</source>
        <translation>10 Min</translation>
    </message>
    <message>
        <source>30 分钟</source>
        <translation>30 Min</translation>
    </message>
    <message>
        <source> 所有显示器</source>
        <translation> All Monitors</translation>
    </message>
    <message>
        <source> 第一显示器</source>
        <translation> First Monitor</translation>
    </message>
    <message>
        <source> 第二显示器</source>
        <translation> Second Monitor</translation>
    </message>
    <message>
        <source> 第三显示器</source>
        <translation> Third Monitor</translation>
    </message>
    <message>
        <source> 第四显示器</source>
        <translation> Fourth Monitor</translation>
    </message>
    <message>
        <source> 清除历史列表</source>
        <translation> Clear History List</translation>
    </message>
    <message>
        <source>加载图片</source>
        <translation>Load Picture</translation>
    </message>
    <message>
        <source>      剪贴板中没有图片！            </source>
        <translation>      No picture on the clipboard!            </translation>
    </message>
    <message>
        <source>选择 BMP 编辑器</source>
        <translation>Choose the BMP Editor</translation>
    </message>
    <message>
        <source>程序 (*)</source>
        <translation>Programs (*)</translation>
    </message>
    <message>
        <source>不是可执行的程序，编辑器不变：
</source>
        <translation>Not an executable program; the editor stays as it was:
</translation>
    </message>
    <message>
        <source>选择打印机</source>
        <translation>Choose the printer</translation>
    </message>
    <message>
        <source>打印副本的数量</source>
        <translation>Number of copies to print</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>纵向模式</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>横向模式</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>图片排列</source>
        <translation>Placement</translation>
    </message>
    <message>
        <source>图片居中</source>
        <translation>Centred</translation>
    </message>
    <message>
        <source>图片左上排列</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>图片右上排列</source>
        <translation>Top right</translation>
    </message>
    <message>
        <source>图片左下排列</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <source>图片右下排列</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source>保持比例</source>
        <translation>Keep proportion</translation>
    </message>
    <message>
        <source>图片大小(%)</source>
        <translation>Picture size (%)</translation>
    </message>
    <message>
        <source>页面的百分几大小</source>
        <translation>Percent of the page</translation>
    </message>
    <message>
        <source>页脚</source>
        <translation>Footer</translation>
    </message>
    <message>
        <source>12 Cpi</source>
        <translation>12 Cpi</translation>
    </message>
    <message>
        <source>10 Cpi</source>
        <translation>10 Cpi</translation>
    </message>
    <message>
        <source>08 Cpi</source>
        <translation>08 Cpi</translation>
    </message>
    <message>
        <source>日期和时间</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>用户和系统信息</source>
        <translation>User and system information</translation>
    </message>
    <message>
        <source>页脚文本</source>
        <translation>Footer text</translation>
    </message>
</context>
<context>
    <name>TRectangle1</name>
    <message>
        <source>右击定义矩形</source>
        <translation>Right-click to define the rectangle</translation>
    </message>
    <message>
        <source>矩形 16 x 16 ( 小图标 )</source>
        <translation>Rectangle 16 x 16 ( small icon )</translation>
    </message>
    <message>
        <source>矩形 32 x 32 ( 普通图标 )</source>
        <translation>Rectangle 32 x 32 ( normal icon )</translation>
    </message>
    <message>
        <source>自定义矩形</source>
        <translation>Custom rectangle</translation>
    </message>
</context>
<context>
    <name>TTray1</name>
    <message>
        <source>Grabwell</source>
        <translation>Grabwell</translation>
    </message>
    <message>
        <source>Grabwell  V5.10 ( 完整版 )</source>
        <translation>Grabwell  V5.10 ( Full Version )</translation>
    </message>
    <message>
        <source>右击获得选项</source>
        <translation>Menu: right-click</translation>
    </message>
    <message>
        <source> 关于(&amp;A)</source>
        <translation> &amp;About</translation>
    </message>
    <message>
        <source> 打开(&amp;O)</source>
        <translation> &amp;Open</translation>
    </message>
    <message>
        <source> 暂停(&amp;S)</source>
        <translation> &amp;Suspend</translation>
    </message>
    <message>
        <source> 拷贝桌面(&amp;P)</source>
        <translation> &amp;Print Desktop</translation>
    </message>
    <message>
        <source> 自动保存 ( 计时器 )</source>
        <translation> Auto Save ( Timer )</translation>
    </message>
    <message>
        <source>保存 ...</source>
        <translation>Save ...</translation>
    </message>
    <message>
        <source> 隐藏系统栏的图标</source>
        <translation> Hide Icon on System Tray</translation>
    </message>
    <message>
        <source> 直接拷贝 ( 无对话 )</source>
        <translation> Direct Print ( No Dialog )</translation>
    </message>
    <message>
        <source> 清除注册并且重新设定配置 ...</source>
        <translation> Clean Up Registry and Reset Configuration ...</translation>
    </message>
    <message>
        <source> 退出(&amp;E)</source>
        <translation> &amp;Exit</translation>
    </message>
    <message>
        <source>Grabwell  v5.10 ( 完整版 )</source>
        <translation>Grabwell  v5.10 ( Full Version )</translation>
    </message>
</context>
</TS>
